#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Hands a window's waiting repaints to the system when its vertical-blank signal does not come.

    On Windows the framework only collects the areas to repaint and passes them on at each
    vertical blank of the screen; where that signal never comes (wine 8's stub of
    IDXGIOutput::WaitForVBlank fails at once), the window would never be repainted after its
    first frame. This timer, 60 times a second, repaints what is waiting whenever no blank was
    seen for a while; where the blanks come, as on Windows itself, it does nothing. */
class VBlankStandIn final : private juce::Timer
{
public:
    explicit VBlankStandIn (juce::Component& window);
    ~VBlankStandIn() override;

    /** How long without a blank before the stand-in repaints: several frames at 60 Hz. */
    static constexpr double silenceMs = 100.0;

private:
    void timerCallback() override;

    juce::Component& window;
    juce::VBlankAttachment blanks;
    double lastBlankMs = 0.0;
};
