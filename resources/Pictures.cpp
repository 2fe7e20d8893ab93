#include "resources/Pictures.h"

#include "VuskoPictures.h"

namespace
{
// The resource compiler names "wall_normal.png" as "wall_normal_png".
juce::String resourceNameOf (const char* fileName)
{
    return juce::String (fileName).replaceCharacters (".- ", "___");
}
} // namespace

juce::Image Pictures::get (const char* fileName)
{
    int size = 0;
    auto* data = VuskoPictures::getNamedResource (resourceNameOf (fileName).toRawUTF8(), size);

    if (data == nullptr || size <= 0)
        return {};

    return juce::ImageCache::getFromMemory (data, size);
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
