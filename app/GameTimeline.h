#pragma once

#include "engine/GameEngine.h"

#include <map>
#include <set>

/** What happened in a game, turn by turn, for its record: each level as it is first entered,
    each creature killed, each item that came into the rucksack, each kind identified, and the
    blow that ended the wanderer; and each level's map as the wanderer last remembered it. Whoever plays the game's
   commands (the recorder, or the replay that continues a waiting game) tells it after each one; it compares the game
   with how it stood after the one before, and only reads. */
class GameTimeline
{
public:
    /** After a command: what changed since the last is added, with the turn it happened on. */
    void update (GameEngine& engine, bool inPlay);

    const juce::StringArray& getEvents() const { return events; }

    /** Each level visited, by its number, as the wanderer remembered it when last there. */
    const std::map<int, LevelMap>& getRememberedMaps() const { return rememberedMaps; }

private:
    static std::map<juce::String, int> killsOf();
    void noteKills (const juce::String& turn);
    void noteFinds (const juce::String& turn, const Player& player);
    void noteIdentified (const juce::String& turn);
    void noteEnd (const juce::String& turn, const GameEngine& engine);

    juce::StringArray events;
    bool started = false, ended = false;
    std::set<int> levelsEntered;
    std::map<juce::String, int> kills;
    juce::StringArray carried, identified;
    int health = 0;
    std::map<int, LevelMap> rememberedMaps;
};
