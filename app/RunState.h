#pragma once

// What a fresh start of the program knows: which kinds are identified, and the few other things
// a run keeps from game to game. A replay, or a game continued at a later start, starts from the
// same; restore() brings a test's process back to it, and a new game in the same window begins
// from it (NewGame).

#include "entities/items/Minerals.h"

#include <vector>

class RunState
{
public:
    RunState();

    /** What the process holds now, in the middle of a game: a game set aside takes it along. */
    static RunState ofNow();

    void restore() const;

    /** Everything a new process of the game starts with: the above, no messages, fresh
        counters, no levels kept in memory, the system's clock, and no game folder held (the
        system lets go of a process's lock when it ends). */
    void startProcessAfresh() const;

private:
    struct Now
    {
    };
    explicit RunState (Now);

    std::vector<bool> known;
    bool rockMonsterAsleep = true;
    int prizesLeft = 1;
    int coalNeeded = Coal::coalForTheEngine;
};
