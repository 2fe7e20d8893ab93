/*
 * Drives a MainPanel in tests without modal loops. PanelTest builds the panel and points its
 * overlay runner at an AnswerOverlays. perform feeds command numbers and repaints after each one.
 * Every overlay the panel opens reaches AnswerOverlays::run, which notes its kind and applies the
 * oldest queued answer. Answers must therefore be queued, in order, before the commands that open
 * their overlays.
 */
#include "PanelFixture.h"

#include "app/AchievementDisplay.h"
#include "app/CommandTable.h"
#include "app/SetupKeys.h"

void AnswerOverlays::press (juce::Component& overlay, const juce::KeyPress& keyPress) { overlay.keyPressed (keyPress); }

void AnswerOverlays::name (const juce::String& text)
{
    answers.push_back (
        [text] (juce::Component& overlay)
        {
            // A reference dynamic_cast throws std::bad_cast if the overlay is not a name screen,
            // so a name answer that meets the wrong overlay fails the test.
            auto& screen = dynamic_cast<EnterNameScreen&> (overlay);
            screen.getEditor().setText (text);
            screen.textEditorReturnKeyPressed (screen.getEditor());
        });
}

void AnswerOverlays::run (juce::Component&, juce::Component& overlay)
{
    if (dynamic_cast<InventoryDisplay*> (&overlay) != nullptr)
        shown.add ("inventory");
    else if (dynamic_cast<EnterNameScreen*> (&overlay) != nullptr)
        shown.add ("name");
    else if (dynamic_cast<AchievementDisplay*> (&overlay) != nullptr)
        shown.add ("achievements");
    else if (dynamic_cast<SetupKeys*> (&overlay) != nullptr)
        shown.add ("keys");

    if (answers.empty())
        return;

    // The answer leaves the queue before it runs, so an overlay opened from inside the answer
    // takes the next answer rather than this one again.
    auto answer = answers.front();
    answers.pop_front();
    answer (overlay);
}

PanelTest::PanelTest()
{
    panel = std::make_unique<MainPanel>();
    panel->setOverlayRunner (&overlays);
}

void PanelTest::perform (std::initializer_list<int> commands)
{
    for (auto command : commands)
    {
        panel->perform (command);
        frame();
    }
}

juce::Image PanelTest::frame() { return panel->createComponentSnapshot (panel->getLocalBounds(), true, 1.0f); }

void PanelTest::startGame (const juce::String& playerName)
{
    overlays.name (playerName);
    perform ({ CommandTable::showNextMessage, CommandTable::showNextMessage });
}
