#include "app/QuilletLAF.h"

QuilletLAF::QuilletLAF()
{
    setColour (juce::TextButton::buttonColourId, juce::Colour (0xffeeece1));
    setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffeeece1));
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xffeeece1));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0x40000000));
    setColour (juce::AlertWindow::backgroundColourId, juce::Colour (0xffeeece1));
    setColour (juce::ComboBox::buttonColourId, juce::Colour (0xffeeece1));
    setColour (juce::TextEditor::highlightColourId, juce::Colour (0xb0b0b0ff));
    setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0x40000000));
    setColour (0x1000540, juce::Colour (0xffd7d1b5));
    setColour (juce::ProgressBar::backgroundColourId, juce::Colour (0xffd7d1b5));
    setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0xb0b0b0ff));
}
