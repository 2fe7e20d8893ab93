#include "core/CounterManager.h"

#include "records/UntrustedFile.h"
#include "records/UserFolder.h"

CounterManager& CounterManager::getInstance()
{
    static CounterManager manager;
    return manager;
}

CounterManager::CounterManager() { readHighScore(); }

bool CounterManager::CodeUnitOrder::operator() (const juce::String& a, const juce::String& b) const
{
    auto ua = a.toUTF16();
    auto ub = b.toUTF16();

    for (;;)
    {
        auto ca = (uint16_t) *ua;
        auto cb = (uint16_t) *ub;

        if (ca != cb)
            return ca < cb;

        if (ca == 0)
            return false;

        ++ua;
        ++ub;
    }
}

CounterManager::Counter& CounterManager::counterNamed (const juce::String& counterName)
{
    auto& slot = counters[counterName];

    if (slot == nullptr)
        slot = std::make_unique<Counter>();

    return *slot;
}

void CounterManager::add (const juce::String& counterName, int amount)
{
    auto& counter = counterNamed (counterName);
    counter.total = (int) ((uint32_t) counter.total + (uint32_t) amount);

    // A listener may add to counters itself, so the registrations are read by index.
    for (size_t i = 0; i < counter.periods.size(); ++i)
        if (counter.periods[i] != 0 && counter.total % counter.periods[i] == 0)
            counter.listeners[i]->counterReached (counterName, amount);
}

void CounterManager::addListener (const juce::String& counterName, int period, CounterNotification* listener)
{
    auto& counter = counterNamed (counterName);
    counter.periods.push_back (period);
    counter.listeners.push_back (listener);
}

void CounterManager::removeListener (CounterNotification* listener)
{
    for (auto& entry : counters)
    {
        auto& counter = *entry.second;

        for (size_t i = counter.listeners.size(); i-- > 0;)
        {
            if (counter.listeners[i] == listener)
            {
                counter.listeners.erase (counter.listeners.begin() + (long) i);
                counter.periods.erase (counter.periods.begin() + (long) i);
            }
        }
    }
}

int CounterManager::totalScore() const
{
    uint32_t sum = 0;

    for (auto& entry : counters)
        sum += (uint32_t) entry.second->total;

    return (int) sum;
}

int CounterManager::getTotal (const juce::String& counterName) const
{
    auto found = counters.find (counterName);
    return found == counters.end() ? 0 : found->second->total;
}

void CounterManager::listCounters (juce::StringArray& lines) const
{
    for (auto& entry : counters)
        lines.add (entry.first + " " + juce::String (entry.second->total) + "\r\n");
}

juce::File CounterManager::getHighScoreFile() { return getUserFolder().getChildFile ("high.score"); }

void CounterManager::readHighScore()
{
    highScore = 0;
    highScoreName = {};

    // The game writes four bytes and a name; a file far larger than any name is not its own.
    constexpr juce::int64 maximumFileSize = 64 * 1024;
    constexpr int maximumNameLength = 4096; // characters

    auto file = getHighScoreFile();
    juce::MemoryBlock bytes;
    auto problem = UntrustedFile::readBytes (file, maximumFileSize, bytes);

    if (problem == UntrustedFile::Problem::missing)
        return;

    // Fewer than four bytes read as no record; but they are not the game's, so they stay.
    if (problem == UntrustedFile::Problem::none && bytes.getSize() > 0 && bytes.getSize() < 4)
        problem = UntrustedFile::Problem::malformed;

    // A record that cannot be read is moved aside, so the next better score never replaces it.
    if (problem != UntrustedFile::Problem::none)
    {
        UntrustedFile::keepAside (file, problem);
        return;
    }

    if (bytes.getSize() < 4)
        return;

    // The name runs to its zero byte, or to the end of a file that lost it, and stops before
    // the first byte that is not UTF-8.
    auto* data = static_cast<const uint8_t*> (bytes.getData());
    size_t end = 4;

    while (end < bytes.getSize() && data[end] != 0)
        ++end;

    end = 4 + UntrustedFile::validUtf8Prefix (data + 4, end - 4);

    highScore = (int) ((uint32_t) data[0] | ((uint32_t) data[1] << 8) | ((uint32_t) data[2] << 16)
                       | ((uint32_t) data[3] << 24));
    highScoreName = juce::String::fromUTF8 (reinterpret_cast<const char*> (data + 4), (int) (end - 4));

    if (highScoreName.length() > maximumNameLength)
        highScoreName = highScoreName.substring (0, maximumNameLength);
}

void CounterManager::writeHighScore() const
{
    juce::MemoryOutputStream out;
    out.writeInt (highScore); // little-endian
    out.write (highScoreName.toRawUTF8(), highScoreName.getNumBytesAsUTF8());
    out.writeByte (0);

    replaceFileAtomically (getHighScoreFile(), out.getMemoryBlock());
}

void CounterManager::updateHighScore (const juce::String& playerName)
{
    auto score = totalScore();

    if (score <= highScore)
        return;

    highScore = score;
    highScoreName = playerName;
    writeHighScore();
}

void CounterManager::reset()
{
    counters.clear();
    readHighScore();
}

CounterManager::Contents CounterManager::takeOut()
{
    Contents taken { std::move (counters), highScore, highScoreName };
    reset();
    return taken;
}

void CounterManager::putBack (Contents contents)
{
    counters = std::move (contents.counters);
    highScore = contents.highScore;
    highScoreName = contents.highScoreName;
}
