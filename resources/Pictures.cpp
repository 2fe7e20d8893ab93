/*
 * Looks up the pictures built into the program by file name, turned into the resource table's
 * symbol name. get decodes through the image cache. getOpaque keeps one RGB copy per name for the
 * rest of the run. exists only checks that the name is in the table, and allNames lists the
 * table's original file names in its order.
 */
#include "resources/Pictures.h"

#include <map>

#include "VuskoPictures.h"

namespace
{
// The resource compiler names "wall_normal.png" as "wall_normal_png".
juce::String resourceNameOf (const char* fileName) { return juce::String (fileName).replaceCharacters (".- ", "___"); }
} // namespace

juce::Image Pictures::get (const char* fileName)
{
    int size = 0;
    auto* data = VuskoPictures::getNamedResource (resourceNameOf (fileName).toRawUTF8(), size);

    if (data == nullptr || size <= 0)
        return {};

    return juce::ImageCache::getFromMemory (data, size);
}

juce::Image Pictures::getOpaque (const char* fileName)
{
    static std::map<juce::String, juce::Image> converted;
    // operator[] adds an empty image the first time a name is asked for, so isNull picks out the
    // first call, which does the conversion.
    auto& image = converted[fileName];

    if (image.isNull())
        image = get (fileName).convertedToFormat (juce::Image::RGB);

    return image;
}

bool Pictures::exists (const char* fileName)
{
    int size = 0;
    return VuskoPictures::getNamedResource (resourceNameOf (fileName).toRawUTF8(), size) != nullptr;
}

juce::StringArray Pictures::allNames()
{
    juce::StringArray names;

    for (int i = 0; i < VuskoPictures::namedResourceListSize; ++i)
        names.add (VuskoPictures::originalFilenames[i]);

    return names;
}
