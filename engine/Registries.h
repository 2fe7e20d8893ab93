#pragma once

#include "engine/Factories.h"

#include <memory>
#include <vector>

/** An ordered, duplicate-free list of factories of one family. */
template <class FactoryBase>
class Registry
{
public:
    void add (FactoryBase& factory)
    {
        for (auto* existing : factories)
            if (existing == &factory)
                return;

        factories.push_back (&factory);
    }

    int size() const { return (int) factories.size(); }
    FactoryBase& operator[] (int index) const { return *factories[(size_t) index]; }
    bool isEmpty() const { return factories.empty(); }

private:
    std::vector<FactoryBase*> factories;
};

using ItemRegistry = Registry<ItemConstructorBase>;
using MonsterRegistry = Registry<MonsterConstructorBase>;
using SceneryRegistry = Registry<SceneryConstructorBase>;

ItemRegistry& getItemConstructors();
MonsterRegistry& getMonsterConstructors();
SceneryRegistry& getSceneryConstructors();

/** Adds every kind of the game (the content's, see engine/Content.h) to its registry, in one fixed
    order; a second call adds nothing. */
void registerAllConstructors();

/** The kind whose shown name is exactly `name` makes a new one; nullptr when none matches. */
std::unique_ptr<Item> createByName (const ItemRegistry& registry, const juce::String& name);
std::unique_ptr<Monster> createByName (const MonsterRegistry& registry, const juce::String& name);
std::unique_ptr<Scenery> createByName (const SceneryRegistry& registry, const juce::String& name);

/** Picks a kind uniformly and keeps it when its rarity is below a fresh draw, else tries again.
    Gives up with nullptr when nothing has been accepted after `maximumAttempts` tries (an empty
    registry, or one whose kinds are all never drawn). */
std::unique_ptr<Item> createRandom (const ItemRegistry& registry);
std::unique_ptr<Scenery> createRandom (const SceneryRegistry& registry);

/** As createRandom, but a kind is also refused when `level` is below its minimum level. */
std::unique_ptr<Monster> randomMonsterFor (int level);

constexpr int maximumAttempts = 100000;
