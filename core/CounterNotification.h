#pragma once

#include <juce_core/juce_core.h>

/** Something that wants to hear when a named counter's total reaches a multiple of a period. */
class CounterNotification
{
public:
    virtual ~CounterNotification() = default;
    virtual void counterReached (const juce::String& counterName, int amount) = 0;
};
