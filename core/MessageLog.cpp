/*
 * Queues posted messages, hands them out oldest first into a history capped at historyLimit, and
 * tells listeners of each post and each clear. Pending messages are passed over by moving the
 * firstPending mark, not by removal; takeOut and putBack swap the whole state out and back.
 */
#include "core/MessageLog.h"

MessageLog& MessageLog::getInstance()
{
    static MessageLog log;
    return log;
}

void MessageLog::post (const juce::String& text)
{
    pending.add (text);

    for (auto* listener : listeners)
        listener->messagePosted (text);
}

juce::String MessageLog::takeNext()
{
    if (pendingCount() == 0)
        return {};

    auto message = pending[firstPending++];

    // Compacts once the taken prefix is half the array: with 6 entries and the mark moved to 3,
    // the first 3 go and the mark returns to 0.
    if (firstPending * 2 >= pending.size())
    {
        pending.removeRange (0, firstPending);
        firstPending = 0;
    }

    history.add (message);

    // Drops the oldest shown message, so at most historyLimit stay.
    if (history.size() > historyLimit)
        history.remove (0);

    return message;
}

juce::StringArray MessageLog::getPending() const
{
    juce::StringArray waiting;
    waiting.strings.addArray (pending.strings, firstPending);
    return waiting;
}

juce::String MessageLog::recall (int n) const
{
    if (n < 1 || n > history.size())
        return "No more messages.";

    return history[history.size() - n];
}

void MessageLog::clear()
{
    pending.clear();
    firstPending = 0;
    history.clear();
    lostHealth = 0;

    for (auto* listener : listeners)
        listener->logCleared();
}

MessageLog::Contents MessageLog::takeOut()
{
    Contents taken { std::move (pending), firstPending, std::move (history), lostHealth, std::move (listeners) };
    pending.clear();
    history.clear();
    listeners.clear();
    firstPending = lostHealth = 0;
    return taken;
}

void MessageLog::putBack (Contents contents)
{
    pending = std::move (contents.pending);
    firstPending = contents.firstPending;
    history = std::move (contents.history);
    lostHealth = contents.lostHealth;
    listeners = std::move (contents.listeners);
}
