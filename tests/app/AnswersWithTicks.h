#pragma once

// Overlays answered as a player in a window answers them, for the tests of recorded games.

#include "app/EnterNameScreen.h"
#include "app/InventoryDisplay.h"
#include "app/MainPanel.h"

#include <deque>

/** Answers overlays like the tests' panel fixture, but as in a window the timer ticks and the
    panel paints while each one is open. */
class AnswersWithTicks final : public OverlayRunner
{
public:
    void run (juce::Component& panel, juce::Component& overlay) override
    {
        auto& gamePanel = dynamic_cast<MainPanel&> (panel);
        gamePanel.timerCallback();
        gamePanel.createComponentSnapshot (gamePanel.getLocalBounds(), true, 1.0f);

        if (auto* inventory = dynamic_cast<InventoryDisplay*> (&overlay))
        {
            for (;;)
            {
                auto key = juce::KeyPress (juce::KeyPress::escapeKey);

                if (! keys.empty())
                {
                    key = keys.front();
                    keys.pop_front();
                }

                auto page = inventory->getFirstShown();
                inventory->keyPressed (key);

                if (inventory->getFirstShown() == page)
                    break;
            }
        }
        else if (auto* screen = dynamic_cast<EnterNameScreen*> (&overlay))
        {
            screen->getEditor().setText (name);
            screen->textEditorReturnKeyPressed (screen->getEditor());
        }
    }

    void key (juce::juce_wchar c)
    {
        keys.push_back (juce::KeyPress (c == ' ' ? (int) juce::KeyPress::spaceKey : (int) c, {}, c));
    }

    juce::String name = "Bob";
    std::deque<juce::KeyPress> keys;
};
