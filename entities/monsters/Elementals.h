#pragma once

#include "core/MessageLog.h"
#include "entities/monsters/Hunter.h"

struct ElementRow
{
    const char* name;
    const char* traits;
    int minimumLevel;
    const char* picture;
    const char* murmur; // said now and then
};

/** An element that stays where it is, in groups; touching it burns or wets (the wanderer's
    blow does that, not the element). */
template <const ElementRow& row>
class Element final : public Monster
{
public:
    Element() : Monster (row.name, row.traits, 0.7f, 15, 100.0f, row.minimumLevel, 3, true) {}
    juce::Image getImage() override { return picture (row.picture); }

    void act (GameEngine&) override
    {
        if (GameRandom::nextInt (12) == 0)
            post (row.murmur);
    }
};

// clang-format off
namespace CreatureRows
{
// name, traits, minimum level, picture, murmur
inline constexpr ElementRow fire  { "Fire",  "Fire Incorporeal",  25, "monster_fire.png",  "The Fire crackles and spits." };
inline constexpr ElementRow water { "Water", "Water Incorporeal", 10, "monster_water.png", "The Water gently laps." };
} // namespace CreatureRows

using Fire  = Element<CreatureRows::fire>;
using Water = Element<CreatureRows::water>;
// clang-format on

/** The ghost of a haunted castle, trailing ectoplasm. */
class CastleGhost final : public Monster
{
public:
    CastleGhost() : Monster ("Ghost", "Incorporeal", 1.0f, 12, 3.0f, 1, Gender::bewildered) {}
    juce::Image getImage() override { return picture ("monster_ghost.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};
