/*
 * Reduces a game's state to a sixteen-digit hexadecimal fingerprint by feeding numbers and names,
 * in a fixed order, through a 64-bit FNV-1a hash. Any value fed in a different order or form gives
 * a different print, so a recording and its replay must build it the same way.
 */
#include "app/GameCheck.h"

#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/Item.h"
#include "engine/Monster.h"

namespace
{
/** FNV-1a over 64 bits: quick, and any change in the state shows. */
class Fingerprint
{
public:
    void add (juce::int64 value)
    {
        // Each value goes in as eight bytes, lowest first, so 0x0102 adds the bytes 0x02, 0x01 and
        // then six zeros.
        for (int i = 0; i < 8; ++i)
        {
            hash ^= (juce::uint64) ((value >> (8 * i)) & 0xff);
            hash *= 0x100000001b3ull;
        }
    }

    void add (const juce::String& text)
    {
        for (auto* c = text.toRawUTF8(); *c != 0; ++c)
        {
            hash ^= (juce::uint64) (unsigned char) *c;
            hash *= 0x100000001b3ull;
        }

        // The length follows the bytes, so "ab" then "c" prints differently from "a" then "bc".
        add ((juce::int64) text.length());
    }

    // Padded to sixteen digits, the form that isWellFormed accepts.
    juce::String text() const { return juce::String::toHexString ((juce::int64) hash).paddedLeft ('0', 16); }

private:
    juce::uint64 hash = 0xcbf29ce484222325ull;
};
} // namespace

juce::String GameCheck::of (MainPanel& panel)
{
    auto& engine = panel.getEngine();
    auto& player = engine.player;
    Fingerprint print;

    for (auto value : { engine.levelNumber, player.x, player.y, player.health, player.maxHealth, player.turns,
                        player.score, player.strength, player.drunkenness, player.sightRadius, player.wieldedIndex,
                        player.inventory.size(), engine.level.items.size(), engine.level.monsters.size(),
                        engine.level.scenery.size(), CounterManager::getInstance().totalScore(),
                        MessageLog::getInstance().pendingCount(), engine.gameOver ? 1 : 0 })
        print.add ((juce::int64) value);

    print.add (player.name);
    print.add ((juce::int64) GameRandom::state());

    for (auto* item : player.inventory)
        print.add (item->name);

    for (auto* monster : engine.level.monsters)
    {
        print.add (monster->name);
        // The position goes in as one number: a monster at 12, 7 adds 12007.
        print.add ((juce::int64) monster->x * 1000 + monster->y);
        print.add ((juce::int64) monster->health);
    }

    // Every tile of the map goes in, including those the wanderer has not seen.
    for (auto tile : engine.level.map.tiles)
        print.add ((juce::int64) tile);

    return print.text();
}

bool GameCheck::isWellFormed (const juce::String& text)
{
    return text.length() == 16 && text.containsOnly ("0123456789abcdef");
}
