#include <juce_gui_basics/juce_gui_basics.h>
class App : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Vusko"; }
    const juce::String getApplicationVersion() override { return "0.10"; }
    void initialise (const juce::String&) override {}
    void shutdown() override {}
};
START_JUCE_APPLICATION (App)
