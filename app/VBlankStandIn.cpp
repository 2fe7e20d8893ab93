/*
 * Times each vertical blank of the window and, on a 60 Hz timer, pushes waiting repaints through
 * once no blank came for silenceMs.
 */
#include "app/VBlankStandIn.h"

VBlankStandIn::VBlankStandIn (juce::Component& windowToRepaint)
    : window (windowToRepaint),
      blanks (&windowToRepaint, [this] { lastBlankMs = juce::Time::getMillisecondCounterHiRes(); })
{
    startTimerHz (60);
}

VBlankStandIn::~VBlankStandIn() { stopTimer(); }

void VBlankStandIn::timerCallback()
{
    // lastBlankMs starts at 0, so every tick repaints until the first blank arrives.
    if (juce::Time::getMillisecondCounterHiRes() - lastBlankMs < silenceMs)
        return;

    if (auto* peer = window.getPeer())
        peer->performAnyPendingRepaintsNow();
}
