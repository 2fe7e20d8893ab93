// A level file as anyone may have left it: loaded on the way down, drawn, its signs read, a few
// turns played, then saved on the way up and loaded once more. Whatever the game wrote itself
// must come back exactly.

#include "app/CommandTable.h"
#include "app/MainPanel.h"
#include "engine/LevelStore.h"
#include "fuzz/FuzzHarness.h"
#include "harness/ScriptedOverlayRunner.h"
#include "records/UntrustedFile.h"
#include "records/UserFolder.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzHarness::beginInput();

    ScriptedOverlayRunner overlays ("Bob");
    MainPanel panel;
    panel.setOverlayRunner (&overlays);

    // Past the title and the story into a real game, which clears the last game's levels.
    panel.perform (CommandTable::showNextMessage);
    panel.perform (CommandTable::showNextMessage);

    FuzzHarness::writeInput ("lev2.lev", data, size);

    auto& engine = panel.getEngine();
    engine.jumpDown (2);
    FuzzHarness::paint (panel);

    // Every sign and gravestone read where it stands, as Look reads it.
    int looked = 0;

    for (int i = 0; i < engine.level.scenery.size() && looked < 3; ++i)
    {
        auto* piece = engine.level.scenery[i];

        if (! LevelMap::isInside (piece->x, piece->y))
            continue;

        engine.player.moveTo (piece->x, piece->y, nullptr);
        panel.perform (CommandTable::look);
        FuzzHarness::paint (panel);
        ++looked;
    }

    for (auto command : { CommandTable::rest, CommandTable::moveLeft, CommandTable::moveDown, CommandTable::pickUp,
                          CommandTable::rest, CommandTable::moveUpAndRight, CommandTable::rest })
    {
        if (engine.gameOver)
            break;

        panel.perform (command);
    }

    // Drawing is most of the cost of a run: the turns are drawn once, at the end.
    FuzzHarness::paint (panel);

    if (engine.gameOver)
        return 0;

    // Up (level 2 saved), then down again (it is loaded back): what the game wrote is read
    // back to the byte.
    auto file = getUserFolder().getChildFile ("lev2.lev");
    engine.goUpstairs();
    juce::MemoryBlock written;
    UntrustedFile::readBytes (file, 64 * 1024 * 1024, written);

    engine.goDownstairs();
    LevelStore().saveLevel (engine.level, 7, Bones::no);
    juce::MemoryBlock rewritten;
    UntrustedFile::readBytes (getUserFolder().getChildFile ("lev7.lev"), 64 * 1024 * 1024, rewritten);
    FuzzHarness::check (written == rewritten, "a level the game wrote reads back unchanged");

    FuzzHarness::paint (panel);
    return 0;
}
