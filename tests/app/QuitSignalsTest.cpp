// The system's requests to end the game (SIGTERM, SIGHUP) reach the game on its message thread,
// never inside the signal handler, once for each signal, and the default comes back when the
// catcher goes.

#include "app/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>

// Windows sends a windowed program no signals, and the catcher does nothing there.
#if ! JUCE_WINDOWS

TEST (QuitSignals, EachSignalAsksOnceForTheQuitOnTheMessageThread)
{
    for (int number : { SIGTERM, SIGHUP })
    {
        SCOPED_TRACE (number == SIGTERM ? "SIGTERM" : "SIGHUP");
        int asked = 0;

        {
            QuitSignals signals (
                [&asked]
                {
                    EXPECT_TRUE (juce::MessageManager::getInstance()->isThisTheMessageThread());
                    ++asked;
                });

            ASSERT_EQ (::raise (number), 0);
            EXPECT_EQ (asked, 0) << "the handler itself asked for the quit";

            for (int i = 0; i < 50 && asked == 0; ++i)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

            EXPECT_EQ (asked, 1);
        }

        struct sigaction now = {};
        sigaction (number, nullptr, &now);
        EXPECT_EQ (now.sa_handler, SIG_DFL);
    }
}

#endif
