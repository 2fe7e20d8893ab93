#pragma once

#include <juce_graphics/juce_graphics.h>
#include <limits>
#include <optional>

/** The game's 32 colours (DawnBringer 32) and the one-character legend that every art file uses.

    The legend is fixed here rather than declared per file, so that a character means the same
    colour in every picture and a reader learns it once.
*/
namespace ArtPalette
{
struct Entry
{
    char symbol;
    juce::uint32 rgb;
    const char* name;
};

inline constexpr char transparent = '.';

inline constexpr Entry entries[] = {
    // clang-format off
    {'k', 0x000000, "black"},      {'v', 0x222034, "void"},      {'p', 0x45283c, "plum"},
    {'c', 0x663931, "cedar"},      {'b', 0x8f563b, "brown"},     {'o', 0xdf7126, "orange"},
    {'t', 0xd9a066, "tan"},        {'s', 0xeec39a, "skin"},      {'y', 0xfbf236, "yellow"},
    {'l', 0x99e550, "lime"},       {'g', 0x6abe30, "green"},     {'e', 0x37946e, "emerald"},
    {'d', 0x4b692f, "dark green"}, {'m', 0x524b24, "mud"},       {'n', 0x323c39, "nearblack"},
    {'i', 0x3f3f74, "indigo"},     {'u', 0x306082, "ocean"},     {'r', 0x5b6ee1, "royal"},
    {'a', 0x639bff, "azure"},      {'q', 0x5fcde4, "aqua"},      {'f', 0xcbdbfc, "frost"},
    {'w', 0xffffff, "white"},      {'h', 0x9badb7, "heather"},   {'x', 0x847e87, "grey"},
    {'z', 0x696a6a, "dim grey"},   {'j', 0x595652, "dark grey"}, {'V', 0x76428a, "violet"},
    {'R', 0xac3232, "red"},        {'M', 0xd95763, "rose"},      {'P', 0xd77bba, "pink"},
    {'O', 0x8f974a, "olive"},      {'B', 0x8a6f30, "bronze"},
};
// clang-format on

inline constexpr int size = (int) (sizeof (entries) / sizeof (entries[0]));

inline juce::Colour colour (const Entry& e) { return juce::Colour ((juce::uint32) (0xff000000u | e.rgb)); }

/** The colour for a legend character, or nothing if the character is not in the legend. */
inline std::optional<juce::Colour> lookUp (char symbol)
{
    for (auto& e : entries)
        if (e.symbol == symbol)
            return colour (e);

    return std::nullopt;
}

/** The colour of the given legend character; for use with characters known to be valid. */
inline juce::Colour get (char symbol) { return lookUp (symbol).value_or (juce::Colours::magenta); }

/** The palette colour closest to c (plain RGB distance); used to pull anti-aliased drawing back
    into the palette. Ties go to the earlier entry, so the result never depends on anything else. */
inline juce::Colour nearest (juce::Colour c)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();

    for (int i = 0; i < size; ++i)
    {
        auto p = colour (entries[i]);
        auto dr = (int) p.getRed() - (int) c.getRed();
        auto dg = (int) p.getGreen() - (int) c.getGreen();
        auto db = (int) p.getBlue() - (int) c.getBlue();
        auto d = dr * dr + dg * dg + db * db;

        if (d < bestDistance)
        {
            best = i;
            bestDistance = d;
        }
    }

    return colour (entries[best]);
}
} // namespace ArtPalette
