#pragma once

// A small cave for trying out rocks, gems and clothing: the wanderer at (1, 1), a Test Monster of
// 50 health next to it at (2, 1). The game's own item kinds are registered, but no creature
// kinds, so that nothing can wander in and add to the messages. Every kind starts unknown and
// the Planetary Engine starts out needing all its coal, whatever the tests before did.

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "entities/items/Clothing.h"
#include "entities/items/Minerals.h"
#include "support/Scenario.h"

#include <stdexcept>

inline void forgetEveryRockGemAndShoe()
{
    Coal::kindIdentified() = false;
    Graphite::kindIdentified() = false;
    Jet::kindIdentified() = false;
    Opal::kindIdentified() = false;
    Gold::kindIdentified() = false;
    FoolsGold::kindIdentified() = false;
    Granite::kindIdentified() = false;
    Silver::kindIdentified() = false;
    Saphire::kindIdentified() = false;
    Jade::kindIdentified() = false;
    Diamond::kindIdentified() = false;
    Glass::kindIdentified() = false;
    SpeedyBoots::kindIdentified() = false;
    StickyBoots::kindIdentified() = false;
}

class RocksAndClothes : public ScenarioTest
{
protected:
    void SetUp() override
    {
        ScenarioTest::SetUp();
        registerAllConstructors();
        getMonsterConstructors() = MonsterRegistry();
        getSceneryConstructors() = SceneryRegistry();

        forgetEveryRockGemAndShoe();
        Coal::resetCoalNeededForTests();

        // clang-format off
        setLevel ({ "#####",
                    "#@m.#",
                    "#####" },
                  { { 'm', { "Test Monster", "", 50 } } });
        // clang-format on
        player().health = player().maxHealth = 100;
    }

    void TearDown() override
    {
        ScenarioTest::TearDown();
        forgetEveryRockGemAndShoe();
        Coal::resetCoalNeededForTests();
    }

    Player& player() { return engine->player; }
    TestMonster& monster() { return creature ('m'); }

    /** A new item of the kind with that name, not yet carried by anyone. */
    static std::unique_ptr<Item> make (const juce::String& kindName)
    {
        auto item = createByName (getItemConstructors(), kindName);

        if (item == nullptr)
            throw std::runtime_error ("no item kind named " + kindName.toStdString());

        return item;
    }

    /** A new item of the kind with that name, in the rucksack. */
    Item* carried (const juce::String& kindName) { return carry (make (kindName).release()); }

    /** Queues the exact values the coming draws return. */
    static void scriptDraws (const std::vector<double>& values)
    {
        for (auto value : values)
            GameRandom::script ({ value });
    }

    static void clearMessages() { MessageLog::getInstance().clear(); }
};
