// Every creature kind's numbers, as its constructor gives them.

#include "core/GameRandom.h"
#include "engine/GameEngine.h"
#include "engine/Registries.h"
#include "entities/Catalogues.h"

#include <gtest/gtest.h>

namespace
{
// Holds the expected numbers for every monster kind in one table and checks the constructor
// registry against it: the registry's count must equal the table's length, and each kind made by
// name must match its row for name, traits, rarity, health, action cost, minimum level, grouping
// and gender, starting with energy 0, not attacked, at (1,1). monsterCatalogueEntries turns the
// same rows into CatalogueEntry values. Two further tests check that building two engines leaves
// the count unchanged and that a kind with a random gender takes it from a single scripted draw.
struct Row
{
    const char* name;
    // All trait words as one space-separated string, compared whole.
    const char* traits;
    float rarity;
    // Expected both as health and as maxHealth, since a new monster starts unhurt.
    int health;
    float actionCost;
    int minimumLevel;
    int gender; // -1: drawn at random
    // Compared with the monster's comesInGroups.
    bool groups;
};

// Rows are looked up by name, so their order is free, but every registered kind needs a row or the
// count check fails.
const Row catalogue[] = {
    { "Ghost", "Incorporeal", 1.0f, 12, 3.0f, 1, 3, false },
    { "Dog", "Canine", 0.7f, 8, 5.0f, 1, -1, false },
    { "Cat", "Feline", 0.7f, 8, 5.0f, 1, -1, false },
    { "Fire", "Fire Incorporeal", 0.7f, 15, 100.0f, 25, 3, true },
    { "Water", "Water Incorporeal", 0.7f, 15, 100.0f, 10, 3, true },
    { "Sheep", "Ungulate", 0.7f, 8, 6.0f, 1, 0, true },
    { "Ram", "Ungulate", 0.8f, 10, 5.0f, 2, 1, false },
    { "Llama", "Ungulate", 0.75f, 16, 4.0f, 10, -1, false },
    { "Angry Trifle", "Food", 0.7f, 8, 4.0f, 3, 3, false },
    { "Haggis", "Food", 0.7f, 15, 3.0f, 5, 3, false },
    { "Ravenous Tomato", "Food", 0.75f, 30, 3.0f, 15, 3, false },
    { "Furious Butter", "Food Flammable", 0.7f, 12, 4.0f, 5, 3, false },
    { "Hungry Plant", "Shrubbery", 0.7f, 15, 12.0f, 1, -1, false },
    { "Triffid", "Shrubbery", 0.8f, 35, 6.0f, 25, 3, false },
    { "Audrey II", "Shrubbery", 0.8f, 28, 3.0f, 18, 0, false },
    { "Tank of some kind", "Metal", 1.0f, 75, 4.0f, 1, 3, false },
    { "Pipes", "Metal", 1.0f, 75, 4.0f, 1, 3, false },
    { "Vat", "Metal", 1.0f, 75, 4.0f, 1, 3, false },
    { "Midge", "Insect Small", 0.7f, 15, 2.25f, 20, -1, true },
    { "Zippy Zapper", "Magical", 0.85f, 35, 2.0f, 20, 2, false },
    { "Fairy", "Magical", 0.95f, 35, 3.0f, 10, -1, false },
    { "Lichen", "Nethack", 1.0f, 8, 8.0f, 1, 3, false },
    { "Newt", "Nethack", 1.0f, 12, 3.75f, 1, 3, false },
    { "Floating Eye", "Nethack", 1.0f, 15, 5.0f, 1, 3, false },
    { "Rock Monster", "Rock", 1.0f, 40, 2.0f, 49, 3, false },
    { "Bikini Whale", "Whale Water Party", 1.0f, 100, 5.0f, 200, -1, false },
    { "Octopus", "Water Fish", 0.8f, 30, 2.5f, 16, -1, false },
    { "Psychedelic Octopus", "Water Fish", 1.0f, 30, 2.5f, 16, -1, false },
    { "Snail", "Mollusc Slime", 0.7f, 3, 15.0f, 1, 2, false },
    { "Angry Snail", "Mollusc Slime", 0.825f, 5, 12.0f, 1, 2, false },
    { "Worm", "Worm Slime", 0.6f, 3, 4.0f, 1, 2, false },
    { "Mine Angler", "Cave", 1.0f, 30, 6.0f, 1, 0, false },
    { "Green Blob", "Slime", 0.7f, 10, 4.0f, 1, 3, false },
    { "Blue Blob", "Slime", 0.9f, 15, 6.0f, 1, 3, false },
    { "Red Blob", "Slime", 0.9f, 30, 3.0f, 6, 3, false },
    { "Planetary Engine", "Special", 1.0f, 500, 100.0f, 50, 3, false },
    { "Baby Spider", "Arachnid Small", 0.7f, 5, 3.0f, 1, -1, false },
    { "Mummy Spider", "Arachnid", 0.7f, 25, 3.5f, 7, 0, false },
    { "Daddy Spider", "Arachnid", 0.8f, 15, 10.0f, 3, 1, false },
    { "Bomb", "Fire", 0.8f, 5, 2.0f, 15, 3, false },
    { "Vector Buzz", "Vector", 1.0f, 12, 6.0f, 1, 3, false },
    { "Vector Boom", "Vector", 1.0f, 18, 7.0f, 1, 3, false },
};
} // namespace

// One entry per row in table order, each with true as its second value.
std::vector<CatalogueEntry> monsterCatalogueEntries()
{
    std::vector<CatalogueEntry> entries;

    for (auto& row : catalogue)
        entries.push_back ({ row.name, true });

    return entries;
}

TEST (MonsterCatalogue, EveryKindIsRegisteredOnceWithItsNumbers)
{
    registerAllConstructors();
    auto& kinds = getMonsterConstructors();
    // The cast to int matches std::size's size_t to the registry's count.
    ASSERT_EQ (kinds.size(), (int) std::size (catalogue));

    for (auto& row : catalogue)
    {
        SCOPED_TRACE (row.name);
        auto monster = createByName (kinds, row.name);
        ASSERT_NE (monster, nullptr);

        EXPECT_EQ (monster->name, row.name);
        EXPECT_EQ (monster->traits, row.traits);
        EXPECT_FLOAT_EQ (monster->rarity, row.rarity);
        EXPECT_EQ (monster->health, row.health);
        EXPECT_EQ (monster->maxHealth, row.health);
        EXPECT_FLOAT_EQ (monster->actionCost, row.actionCost);
        EXPECT_EQ (monster->minimumLevel, row.minimumLevel);
        EXPECT_EQ (monster->comesInGroups, row.groups);
        EXPECT_EQ (monster->energy, 0.0f);
        EXPECT_FALSE (monster->attackedByPlayer);
        // A new monster sits at (1,1) until something places it.
        EXPECT_EQ (monster->x, 1);
        EXPECT_EQ (monster->y, 1);

        // A gender of -1 means the constructor drew it, so either 0 or 1 passes.
        if (row.gender >= 0)
            EXPECT_EQ (monster->gender, row.gender);
        else
            EXPECT_TRUE (monster->gender == 0 || monster->gender == 1);
    }
}

// Two engines built in turn must leave the registry at the table's size, so whatever registration
// they do never repeats a kind.
TEST (MonsterCatalogue, ASecondGameAddsNoKinds)
{
    GameEngine first;
    GameEngine second;
    EXPECT_EQ (getMonsterConstructors().size(), (int) std::size (catalogue));
}

TEST (MonsterCatalogue, RandomGendersFollowTheDraw)
{
    registerAllConstructors();

    struct Case
    {
        const char* name;
        double draw;
        int gender;
    };

    // The same draw maps differently by kind: 0.6 makes a Fairy 0 but a Bikini Whale 1, and 0.4
    // the reverse.
    for (auto c : { Case { "Fairy", 0.6, 0 }, Case { "Fairy", 0.4, 1 }, Case { "Octopus", 0.5, 1 },
                    Case { "Bikini Whale", 0.6, 1 }, Case { "Bikini Whale", 0.4, 0 } })
    {
        SCOPED_TRACE (juce::String (c.name) + " " + juce::String (c.draw));
        std::unique_ptr<Monster> monster;
        auto& kinds = getMonsterConstructors();

        for (int i = 0; i < kinds.size(); ++i)
        {
            // The draw is scripted just before create so the constructor's gender draw takes it.
            if (kinds[i].getName() == c.name)
            {
                GameRandom::script ({ c.draw });
                monster.reset (kinds[i].create());
                break;
            }
        }

        ASSERT_NE (monster, nullptr);
        EXPECT_EQ (monster->gender, c.gender);
        // Clearing drops any draw the constructor did not take, so it cannot reach the next case.
        GameRandom::clearScript();
    }
}
