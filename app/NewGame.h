#pragma once

#include "app/GameRecorder.h"
#include "app/RunState.h"

#include <functional>
#include <memory>

/** Play again: a new game in the same window, begun exactly as a fresh start of the program
    begins one (the title, then name entry). Everything a game leaves in the process (the
    identified kinds, the counters, the messages, the coal still needed, the random source, the
    clock, the game's folder) is made as it was at the start, since every game's recording and
    replay assume a fresh process. */
class NewGame
{
public:
    /** Whether a new game may begin now: on the title or the game-over page, with no overlay
        open (a game in play is never thrown away by a key). */
    static bool isOffered (MainPanel& panel);

    /** Ends the recorder's game (its record and recording are written, as when the window closes),
        then has the caller drop its panel, lets go of the game's folder, brings the process back
        to the fresh start and claims a new game's folder. Returns the new game's recorder, which
        has seeded the random source and fixed the clock: build the new panel after it and attach
        it. */
    static std::unique_ptr<GameRecorder> begin (GameRecorder& ended, const std::function<void()>& dropPanel,
                                                const RunState& start, juce::int64 seed,
                                                GameRecorder::ClockSource clock = &juce::Time::getCurrentTime);
};
