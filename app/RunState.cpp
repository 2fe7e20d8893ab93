/*
 * Captures and puts back the process-wide static state that a run carries from game to game. This
 * is each item kind's identified flag, read by creating one item of every registered kind, plus
 * the rock monster's, gravestone's and coal's statics.
 */
#include "app/RunState.h"

#include "core/CounterManager.h"
#include "core/GameClock.h"
#include "core/MessageLog.h"
#include "engine/Registries.h"
#include "entities/items/Minerals.h"
#include "entities/monsters/RockMonster.h"
#include "entities/scenery/Gravestone.h"
#include "records/GameFolder.h"
#include "records/UnsavedLevels.h"

RunState::RunState() : RunState (Now {})
{
    // The engine is as hungry at every start of the program.
    Coal::resetCoalNeededForTests();
    // Read again after the reset, so a fresh state holds the reset value rather than the process's
    // current one.
    coalNeeded = Coal::coalNeeded;
}

RunState RunState::ofNow() { return RunState (Now {}); }

RunState::RunState (Now)
{
    registerAllConstructors();
    auto& kinds = getItemConstructors();

    // known follows the order of the registered constructors; restore indexes it by the same
    // positions.
    for (int i = 0; i < kinds.size(); ++i)
        known.push_back (std::unique_ptr<Item> (kinds[i].create())->isIdentified());

    rockMonsterAsleep = RockMonster::asleep;
    prizesLeft = Gravestone::prizesLeft;
    coalNeeded = Coal::coalNeeded;
}

void RunState::restore() const
{
    auto& kinds = getItemConstructors();

    for (int i = 0; i < kinds.size(); ++i)
        std::unique_ptr<Item> (kinds[i].create())->setIdentified (known[(size_t) i]);

    RockMonster::asleep = rockMonsterAsleep;
    Gravestone::prizesLeft = prizesLeft;
    Coal::coalNeeded = coalNeeded;
}

void RunState::startProcessAfresh() const
{
    GameFolder::getInstance().release (false);
    restore();
    GameClock::useSystemClock();
    MessageLog::getInstance().clear();
    CounterManager::getInstance().reset();
    UnsavedLevels::getInstance().forgetGame();
}
