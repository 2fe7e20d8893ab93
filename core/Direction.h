#pragma once

#include <juce_graphics/juce_graphics.h>

/** The wanderer's direction codes: 0 down, 1 up, 2 left, 3 right, 4 down-left, 5 down-right,
    6 up-left, 7 up-right; any other code means the cell itself. y grows downwards. */
namespace Direction
{
inline juce::Point<int> offset (int code)
{
    switch (code)
    {
        case 0: return { 0, 1 };
        case 1: return { 0, -1 };
        case 2: return { -1, 0 };
        case 3: return { 1, 0 };
        case 4: return { -1, 1 };
        case 5: return { 1, 1 };
        case 6: return { -1, -1 };
        case 7: return { 1, -1 };
        default: return { 0, 0 };
    }
}
} // namespace Direction
