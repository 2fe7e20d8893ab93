// A monster pass over a crowd on one cell: every creature that asks whether a cell is taken gets
// the answer a look at every creature would give, while the crowd walks off, newcomers arrive
// and the dead leave.

#include "core/GameRandom.h"
#include "engine/MonsterMoves.h"
#include "support/Scenario.h"

namespace
{
class CrowdedPassTest : public ScenarioTest
{
protected:
    /** Whether every cell of the level is taken as the creatures and the wanderer stand now. */
    juce::String takenCells() const
    {
        juce::String cells;

        for (int y = 0; y < LevelMap::height; ++y)
            for (int x = 0; x < LevelMap::width; ++x)
                cells << (engine->isOccupied (x, y) ? "x" : ".");

        return cells;
    }

    juce::String lookedAtOneByOne() const
    {
        juce::String cells;

        for (int y = 0; y < LevelMap::height; ++y)
            for (int x = 0; x < LevelMap::width; ++x)
                cells << ((engine->player.x == x && engine->player.y == y) || engine->monsterAt (x, y) != nullptr
                              ? "x"
                              : ".");

        return cells;
    }
};
} // namespace

TEST_F (CrowdedPassTest, EveryCreatureSeesTheCellsTakenAsTheyAre)
{
    setLevel (hallWithStairs());
    GameRandom::setSeed (99);
    int asked = 0, mismatches = 0;

    for (int i = 0; i < 60; ++i)
    {
        auto* monster = new TestMonster ("Crowd");
        monster->x = 5;
        monster->y = 5;
        engine->level.monsters.add (monster);

        monster->onAct = [&, i] (GameEngine& game, TestMonster& self)
        {
            // Before and after its move, as the moves themselves ask.
            mismatches += takenCells() != lookedAtOneByOne() ? 1 : 0;
            MonsterMoves::wander (self, game);
            mismatches += takenCells() != lookedAtOneByOne() ? 1 : 0;
            asked += 2;

            // One in ten brings another onto the crowd's cell; one in seven dies there.
            if (i % 10 == 0)
                game.addMonster (new TestMonster ("Newcomer"), 5, 5);

            if (i % 7 == 0)
                self.health = 0;
        };
    }

    for (int turn = 0; turn < 5; ++turn)
        engine->runMonsterTurns();

    EXPECT_GT (asked, 200);
    EXPECT_EQ (mismatches, 0);

    // Outside the pass the answer comes from the creatures themselves.
    engine->level.monsters.getFirst()->x = 20;
    EXPECT_EQ (takenCells(), lookedAtOneByOne());
}
