// Two copies of the game on one user folder, each a process of its own as in real life: the
// second copy is this test program started again, running only the test "SecondCopy.Runs" with
// the first copy's home and a part to play.

#include "PanelFixture.h"
#include "SecondCopy.h"

#include "app/CommandTable.h"
#include "engine/LevelStore.h"
#include "records/GameFolder.h"
#include "records/UserFolder.h"

#include <thread>

using namespace CommandTable;

namespace
{
/** The window starts a game: a folder of its own (as StupidWindow does), then the title. */
struct Copy
{
    Copy() { GameFolder::getInstance().claimNew(); }
    ~Copy() { GameFolder::getInstance().release (true); }

    void start (const juce::String& name)
    {
        panel.setOverlayRunner (&overlays);
        overlays.name (name);
        panel.perform (showNextMessage);
        panel.perform (showNextMessage);
    }

    AnswerOverlays overlays;
    MainPanel panel;
};

std::vector<int> tilesOf (const LevelMap& map) { return { map.tiles.begin(), map.tiles.end() }; }
} // namespace

// The second copy's parts. Skipped unless this program was started as a second copy.
TEST (SecondCopy, Runs)
{
    auto* part = getenv (partVariable);

    if (part == nullptr)
        GTEST_SKIP() << "only run as a second copy of the game";

    // Copied before the environment changes, which may move the text (it does on Windows).
    juce::String what (part);
    setenv ("HOME", getenv (homeVariable), 1);

    if (what == "new game")
    {
        // A new game, down one level and back, and the window closed.
        Copy copy;
        copy.start ("Second");
        auto& engine = copy.panel.getEngine();
        engine.player.moveTo (engine.level.map.downstairsX, engine.level.map.downstairsY, nullptr);
        copy.panel.perform (goDownstairs);
        copy.panel.perform (goUpstairs);
        EXPECT_EQ (engine.levelNumber, 1);
        return;
    }

    if (what == "hold")
    {
        // Claims a game (the one named, or a new one), says which, and runs until it is killed.
        auto* named = getenv (gameVariable);
        ASSERT_TRUE (named != nullptr ? GameFolder::getInstance().claim (named) : GameFolder::getInstance().claimNew());
        getUserFolder().getChildFile ("held").replaceWithText (GameFolder::getInstance().getId());

        for (;;)
            std::this_thread::sleep_for (std::chrono::seconds (1));
    }

    FAIL() << "no part " << what;
}

TEST (TwoCopies, ANewGameInOneWindowLeavesTheLevelsOfTheGameInTheOther)
{
    // Copy A starts at "Depth 49": its first level is kept as level 48.
    Copy a;
    auto& engine = a.panel.getEngine();
    auto firstLevel = tilesOf (engine.level.map);
    a.start ("Depth 49");
    ASSERT_EQ (engine.levelNumber, 49);

    // Copy B starts a new game, goes down and up, and closes.
    ASSERT_TRUE (runSecondCopy ("new game"));

    // A climbs back up and finds its level 48 as it left it.
    a.panel.perform (goUpstairs);
    ASSERT_EQ (engine.levelNumber, 48);
    EXPECT_EQ (tilesOf (engine.level.map), firstLevel);
    EXPECT_EQ (engine.player.x, engine.level.map.downstairsX);
    EXPECT_EQ (engine.player.y, engine.level.map.downstairsY);

    // And it can walk: some neighbouring cell is floor.
    int floorAround = 0;

    for (auto [dx, dy] :
         { std::pair { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 }, { -1, -1 }, { 1, 1 }, { -1, 1 }, { 1, -1 } })
        floorAround += engine.level.map.getTile (engine.player.x + dx, engine.player.y + dy) == Floor ? 1 : 0;

    EXPECT_GT (floorAround, 0);
}

TEST (TwoCopies, EachGameKeepsItsLevelsInItsOwnFolderAndBonesStayShared)
{
    Copy a;
    Level level;
    level.map.setType (2);
    LevelStore store;
    ASSERT_TRUE (store.saveLevel (level, 3, Bones::no));
    ASSERT_TRUE (store.saveLevel (level, 3, Bones::yes));

    auto own = GameFolder::folderOf (GameFolder::getInstance().getId());
    EXPECT_TRUE (own.getChildFile ("lev3.lev").existsAsFile());
    EXPECT_FALSE (getUserFolder().getChildFile ("lev3.lev").exists());
    EXPECT_TRUE (getUserFolder().getChildFile ("lev3.bon").existsAsFile());

    // The window closes: its folder and lock go, the bones stay for a later game.
    GameFolder::getInstance().release (true);
    EXPECT_FALSE (own.exists());
    EXPECT_FALSE (GameFolder::lockFileOf (own.getFileName()).exists());
    EXPECT_TRUE (getUserFolder().getChildFile ("lev3.bon").existsAsFile());
}

TEST (TwoCopies, AGameHeldByARunningCopyIsLeftAloneAndItsLockGoesWithTheProcess)
{
    auto copy = startSecondCopy ("hold");
    ASSERT_NE (copy, nullptr);
    auto held = waitForClaim (getUserFolder().getChildFile ("held"));
    ASSERT_TRUE (GameFolder::isGameId (held)) << held;

    // Running: no other copy may claim it, and tidying up leaves its folder.
    EXPECT_TRUE (GameFolder::isRunning (held));
    EXPECT_FALSE (GameFolder::getInstance().claim (held));
    GameFolder::removeAbandoned ({});
    EXPECT_TRUE (GameFolder::folderOf (held).isDirectory());

    // Killed with SIGKILL: the system lets go of the lock; the folder is abandoned.
    copy->kill();
    copy->waitForProcessToFinish (10000);
    EXPECT_FALSE (GameFolder::isRunning (held));
    auto kept = GameFolder::folderOf (held);
    GameFolder::removeAbandoned ({ held });
    EXPECT_TRUE (kept.isDirectory()) << "a game kept by name stays";
    GameFolder::removeAbandoned ({});
    EXPECT_FALSE (kept.exists());
    EXPECT_FALSE (GameFolder::lockFileOf (held).exists());
}

TEST (TwoCopies, OnlyPlainNamesAreGames)
{
    for (auto* name : { "2026-12-13_09-50-01_123_0a1b2c3d", "a" })
        EXPECT_TRUE (GameFolder::isGameId (name)) << name;

    for (auto* name : { "", "..", "../x", "a/b", "-a", "a.lock", "a b" })
        EXPECT_FALSE (GameFolder::isGameId (name)) << name;
}
