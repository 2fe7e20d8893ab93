#pragma once

#include "core/GameRandom.h"
#include "engine/Monster.h"
#include "entities/monsters/Strike.h"

struct PetRow
{
    const char* name;
    const char* traits;
    const char* picture;
    const char* contentment; // now and then, from a friendly one
    Strike strike;
};

namespace Pets
{
/** A blow turns a pet hostile for good; friendly ones follow the wanderer about and never bite;
    hostile ones hunt; the rest wander. */
void act (Monster& pet, bool& hostile, bool& friendly, GameEngine& engine, const PetRow& row);
} // namespace Pets

/** A household pet, female or male at even odds, hostile and friendly by further draws (in that
    order). One that is both behaves as friendly until it is hit. */
template <const PetRow& row>
class Pet final : public Monster
{
public:
    Pet() : Monster (row.name, row.traits, 0.7f, 8, 5.0f, 1, randomGender())
    {
        hostile = GameRandom::nextFloat() > 0.75f;
        friendly = GameRandom::nextFloat() > 0.5f;
    }

    juce::Image getImage() override { return picture (row.picture); }
    void act (GameEngine& engine) override { Pets::act (*this, hostile, friendly, engine, row); }

    bool hostile;
    bool friendly;
};

// clang-format off
namespace CreatureRows
{
//                          name   traits    picture            what a friendly one says now and then  strike
inline constexpr PetRow dog { "Dog", "Canine", "monster_dog.png", "The friendly dog barks happily.",     "bites" };
inline constexpr PetRow cat { "Cat", "Feline", "monster_cat.png", "The friendly cat purrs contentedly.", "bites" };
} // namespace CreatureRows

using Dog = Pet<CreatureRows::dog>;
using Cat = Pet<CreatureRows::cat>;
// clang-format on
