// The level reader alone, many times faster than the whole game's target (FuzzLevelFile): a
// level file as anyone may have left it is read into a fresh level, written, and read and
// written once more. What the game wrote itself must come back exactly.

#include "engine/Level.h"
#include "engine/LevelStore.h"
#include "fuzz/FuzzHarness.h"
#include "records/UntrustedFile.h"
#include "records/UserFolder.h"

namespace
{
juce::MemoryBlock readBack (const juce::File& file)
{
    juce::MemoryBlock bytes;
    FuzzHarness::check (UntrustedFile::readBytes (file, 64 * 1024 * 1024, bytes) == UntrustedFile::Problem::none,
                        "a level the game wrote can be read");
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzHarness::beginInput();
    FuzzHarness::writeInput ("lev2.lev", data, size);

    LevelStore store;
    Level first;
    store.loadLevel (2, first);
    FuzzHarness::check (store.saveLevel (first, 3, Bones::no), "the level read is written");

    Level second;
    store.loadLevel (3, second);
    FuzzHarness::check (store.saveLevel (second, 4, Bones::no), "the level written is written again");

    FuzzHarness::check (readBack (store.levelFile (3, Bones::no)) == readBack (store.levelFile (4, Bones::no)),
                        "a level the game wrote reads back unchanged");
    return 0;
}
