#pragma once

#include <juce_core/juce_core.h>

class GameEngine;
class Item;
class LevelMap;

/** The wanderer: where it stands, how healthy, strong, drunk and experienced it is, what it
    carries, and the small routines that actions, items and creatures use to change all that. */
class Player
{
public:
    Player();
    ~Player();

    /** Steps (or, when drunk and given a map, maybe staggers) to a cell; ends the turn. */
    void moveTo (int newX, int newY, const LevelMap* map);

    /** Sobering, turn count, score and the experience-level check. */
    void endTurn();

    void addTurns (int n) { turns += n; }
    void gainExperience (int n);
    void addScore (int n);

    /** Takes items from the front of the list while they fit; what is taken leaves the list. */
    void pickUpItems (juce::Array<Item*>& items);

    /** Takes an item out of the rucksack without deleting it; the same weapon stays wielded. */
    void removeItem (Item* item);

    /** Takes the item out of the rucksack and deletes it. */
    void destroyItem (Item* item);

    void wield (Item* item);
    Item* getWielded() const { return inventory[wieldedIndex]; }
    bool carries (const Item* item) const { return inventory.contains (item); }

    void heal (int n);
    void hurt (int n);
    void getExtraHealthy (int n);
    void drinkAlcohol (int n);
    void setName (const juce::String& newName);
    void seeBetter (int n);
    void goBlind (int n);
    void setTurnLength (float length) { turnLength = length; }
    void markEngineRestarted();
    void dance (GameEngine& engine);

    int x = 1, y = 1;
    int health = 4;
    int maxHealth = 4;
    juce::String name = "Bob";
    juce::String title = "the wanderer";
    int sightRadius = 4;
    int turns = 0;
    int strength = 12;
    int gender = 0;
    int score = 0;
    int drunkenness = 0;
    int alcoholTolerance = 12;
    int soberingDelay = 0;
    float turnLength = 4.0f;
    juce::OwnedArray<Item> inventory;
    int wieldedIndex = -1;
    int nextLevelAt = 100;
    int killExperience = 0;
    bool amazing = false;
    bool engineRestarted = false;

private:
    void packStartingRucksack();
    void staggerFrom (const LevelMap& map);
    void levelUp();
    void bringInBikiniWhale (GameEngine& engine);

    JUCE_DECLARE_NON_COPYABLE (Player)
};
