/*
 * Holds one registry per family of entity and makes entities from them, either by exact name or by
 * a weighted random draw. Each registry is a function-local static, built on first use and shared
 * by every caller. Both ways return an owning pointer, or nullptr when no kind matches or none is
 * accepted.
 */
#include "engine/Registries.h"

#include "engine/Content.h"

#include "core/GameRandom.h"

ItemRegistry& getItemConstructors()
{
    static ItemRegistry registry;
    return registry;
}

MonsterRegistry& getMonsterConstructors()
{
    static MonsterRegistry registry;
    return registry;
}

SceneryRegistry& getSceneryConstructors()
{
    static SceneryRegistry registry;
    return registry;
}

namespace
{
template <class Entity, class RegistryType>
std::unique_ptr<Entity> createNamed (const RegistryType& registry, const juce::String& name)
{
    // The first kind in registration order whose name compares equal wins, and the comparison is
    // case-sensitive.
    for (int i = 0; i < registry.size(); ++i)
        if (registry[i].getName() == name)
            return std::unique_ptr<Entity> (registry[i].create());

    return nullptr;
}

// The draw order is part of the game: index first, then the float it is tested against.
template <class Entity, class RegistryType, class Accept>
std::unique_ptr<Entity> drawWeighted (const RegistryType& registry, Accept&& alsoAccepts)
{
    if (registry.isEmpty())
        return nullptr;

    for (int attempt = 0; attempt < maximumAttempts; ++attempt)
    {
        // Every attempt draws two numbers, an index and a float, even when the kind is then
        // refused.
        auto& factory = registry[GameRandom::nextInt (registry.size())];
        auto r = GameRandom::nextFloat();

        // A kind with rarity 0.9 is kept on roughly one in ten of the tries that pick it. The
        // extra test runs only after the rarity test has passed.
        if (factory.getRarity() < r && alsoAccepts (factory))
            return std::unique_ptr<Entity> (factory.create());
    }

    return nullptr;
}
} // namespace

std::unique_ptr<Item> createByName (const ItemRegistry& registry, const juce::String& name)
{
    return createNamed<Item> (registry, name);
}

std::unique_ptr<Monster> createByName (const MonsterRegistry& registry, const juce::String& name)
{
    return createNamed<Monster> (registry, name);
}

std::unique_ptr<Scenery> createByName (const SceneryRegistry& registry, const juce::String& name)
{
    return createNamed<Scenery> (registry, name);
}

std::unique_ptr<Item> createRandom (const ItemRegistry& registry)
{
    return drawWeighted<Item> (registry, [] (ItemConstructorBase&) { return true; });
}

std::unique_ptr<Scenery> createRandom (const SceneryRegistry& registry)
{
    return drawWeighted<Scenery> (registry, [] (SceneryConstructorBase&) { return true; });
}

std::unique_ptr<Monster> randomMonsterFor (int level)
{
    // A kind whose minimum level is above level is refused even after passing its rarity test, and
    // the loop draws again.
    return drawWeighted<Monster> (getMonsterConstructors(), [level] (MonsterConstructorBase& factory)
                                  { return level >= factory.getMinimumLevel(); });
}

void registerAllConstructors() { Content::game().registerKinds(); }
