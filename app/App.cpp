#include "app/App.h"

void App::initialise (const juce::String&) { window = std::make_unique<StupidWindow>(); }

void App::shutdown() { window.reset(); }
