// A high.score as anyone may have left it: read, shown on the final screen of a game that beats
// it, and read again.

#include "app/CommandTable.h"
#include "app/MainPanel.h"
#include "core/CounterManager.h"
#include "fuzz/FuzzHarness.h"
#include "harness/ScriptedOverlayRunner.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzHarness::beginInput();
    FuzzHarness::writeInput ("high.score", data, size);

    auto& counters = CounterManager::getInstance();
    counters.reset();

    ScriptedOverlayRunner overlays ("Bob");
    MainPanel panel;
    panel.setOverlayRunner (&overlays);
    panel.perform (CommandTable::showNextMessage);
    panel.perform (CommandTable::showNextMessage);
    panel.getEngine().gameOver = true;
    FuzzHarness::paint (panel);

    // A better score than any: the final screen stores it, and it is what is read next.
    counters.add ("Walked", 2000000000);
    FuzzHarness::paint (panel);
    auto shown = counters.getHighScore();
    auto holder = counters.getHighScoreName();

    counters.reset();
    FuzzHarness::check (counters.getHighScore() == shown && counters.getHighScoreName() == holder,
                        "the record the game wrote reads back unchanged");
    FuzzHarness::paint (panel);
    return 0;
}
