#pragma once

#include "core/MessageLog.h"

/** Every message of the game in the order it was posted, for the side panel's log: the game's
    own log keeps only the last 128 shown, and a message waits there until the status line
    takes it. It only listens; the game's log stays exactly as it would be without it. */
class KeptMessages final : private MessageLog::Listener
{
public:
    KeptMessages();
    ~KeptMessages() override;

    const juce::StringArray& getAll() const { return all; }

    /** How many of the last ones still wait for the status line to show them. */
    int waitingCount() const;

private:
    void messagePosted (const juce::String& text) override { all.add (text); }
    void logCleared() override { all.clear(); }

    juce::StringArray all;

    JUCE_DECLARE_NON_COPYABLE (KeptMessages)
};
