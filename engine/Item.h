#pragma once

#include <juce_graphics/juce_graphics.h>

class Monster;
class Player;
class GameEngine;

/** Anything the wanderer can carry, apply and zap. Each kind is a small subclass whose
    constructor supplies its constants; identification is shared by every item of a kind. */
class Item
{
public:
    Item (const juce::String& name, const juce::String& unidentifiedName, float rarity, const juce::String& usedUpText,
          int usesLeft);
    virtual ~Item() = default;

    virtual void setIdentified (bool identified) = 0;
    virtual bool isIdentified() const = 0;
    virtual void applyToItem (Item& other, Player& player) = 0;
    virtual void applyToMonster (Monster& target, Player& player) = 0;
    virtual void applyToSelf (Player& player) = 0;
    virtual void zap (int direction, GameEngine& engine);
    virtual juce::Image getImage() = 0;
    virtual juce::Image getUnidentifiedImage() = 0;

    /** Whether the wanderer has it on (boots, rings, glasses); most things are only carried. */
    virtual bool isWorn() const { return false; }

    /** The name the wanderer sees: the true name once the kind is identified. */
    juce::String shownName() const { return isIdentified() ? name : unidentifiedName; }

    /** The picture the wanderer sees, by the same rule. */
    juce::Image shownImage() { return isIdentified() ? getImage() : getUnidentifiedImage(); }

    juce::String name;
    juce::String unidentifiedName;
    float rarity;
    juce::String usedUpText;
    int usesLeft;
    int x = 1, y = 1;

private:
    JUCE_DECLARE_NON_COPYABLE (Item)
};
