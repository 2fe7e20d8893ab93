#pragma once

#include <juce_core/juce_core.h>

/** Every message of the game: those waiting to be shown, the last 128 shown, and the health the
    wanderer lost since the last command. There is exactly one per process. */
class MessageLog
{
public:
    static MessageLog& getInstance();

    static constexpr int historyLimit = 128;

    /** Hears every message as it is posted, and the log being forgotten; it only reads. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void messagePosted (const juce::String& text) = 0;
        virtual void logCleared() = 0;
    };

    void addListener (Listener* listener) { listeners.addIfNotAlreadyThere (listener); }
    void removeListener (Listener* listener) { listeners.removeFirstMatchingValue (listener); }

    void post (const juce::String& text);
    int pendingCount() const { return pending.size() - firstPending; }

    /** Moves the oldest pending message into the history and returns it ("" when none waits). */
    juce::String takeNext();

    /** The message shown n places back (1 = the last one), or "No more messages.". */
    juce::String recall (int n) const;

    void addLostHealth (int n) { lostHealth += n; }
    void resetLostHealth() { lostHealth = 0; }
    int getLostHealth() const { return lostHealth; }

    /** Forgets everything; for a fresh game in tests and tools. */
    void clear();

    /** The messages still waiting, oldest first. */
    juce::StringArray getPending() const;
    const juce::StringArray& getHistory() const { return history; }

    /** Everything the log holds, its listeners too: a game set aside while another one plays in
        the process takes it along. */
    struct Contents
    {
        juce::StringArray pending;
        int firstPending = 0;
        juce::StringArray history;
        int lostHealth = 0;
        juce::Array<Listener*> listeners;
    };

    /** Takes everything out, leaving the log as a fresh process has it, with no listener. */
    Contents takeOut();

    /** Puts back what takeOut took, in place of whatever the log holds now. */
    void putBack (Contents contents);

private:
    MessageLog() = default;

    // Messages can pile up by the thousand in a long game that is replayed without a window's
    // blink to show them, so the oldest is taken by moving a mark, not the whole queue; the
    // shown ones are dropped from the front once they are half of it.
    juce::StringArray pending;
    int firstPending = 0;
    juce::StringArray history;
    int lostHealth = 0;
    juce::Array<Listener*> listeners;

    JUCE_DECLARE_NON_COPYABLE (MessageLog)
};

/** Posts a message to the one log: how every part of the game says something. */
inline void post (const juce::String& text) { MessageLog::getInstance().post (text); }
