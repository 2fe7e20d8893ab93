#pragma once

#include "engine/Item.h"
#include "resources/Pictures.h"

/** How a kind of item comes to be known by its true name. */
enum class Identification
{
    learned,        // unknown at first; identified (and forgotten) as a whole kind
    knownFromStart, // like learned, but known when the program starts
    always          // never a mystery: identifying or forgetting changes nothing
};

/** The constants every item kind starts with, as one row. */
struct ItemRow
{
    const char* name;
    const char* unidentifiedName;
    float rarity;
    const char* usedUpText;
    int uses;
    const char* picture;
    const char* unidentifiedPicture = nullptr; // none: it looks the same known or not
};

/** What every item kind has in the same way: one identification flag shared by every item of
    the kind (kept across games within one run), and its pictures, loaded on first use. A kind
    is declared as `class Whisky final : public ItemKind<Whisky>` and passes its constants and
    picture names to this constructor. */
template <class Kind, Identification identification = Identification::learned>
class ItemKind : public Item
{
public:
    ItemKind (const juce::String& itemName, const juce::String& unidentified, float itemRarity,
              const juce::String& usedUp, int uses, const char* pictureFile,
              const char* unidentifiedPictureFile = nullptr)
        : Item (itemName, unidentified, itemRarity, usedUp, uses),
          picture (pictureFile),
          unidentifiedPicture (unidentifiedPictureFile)
    {
    }

    explicit ItemKind (const ItemRow& row)
        : ItemKind (row.name, row.unidentifiedName, row.rarity, row.usedUpText, row.uses, row.picture,
                    row.unidentifiedPicture)
    {
    }

    void setIdentified (bool value) override
    {
        if (identification != Identification::always)
            kindIdentified() = value;
    }

    bool isIdentified() const override { return identification == Identification::always || kindIdentified(); }

    juce::Image getImage() override
    {
        if (image.isNull())
            image = Pictures::get (picture);

        return image;
    }

    juce::Image getUnidentifiedImage() override
    {
        if (unidentifiedPicture == nullptr)
            return getImage();

        if (unidentifiedImage.isNull())
            unidentifiedImage = Pictures::get (unidentifiedPicture);

        return unidentifiedImage;
    }

    /** The kind's flag, shared by all its items and never reset within a run. */
    static bool& kindIdentified()
    {
        static bool known = identification == Identification::knownFromStart;
        return known;
    }

private:
    const char* picture;
    const char* unidentifiedPicture;
    juce::Image image, unidentifiedImage;
};
