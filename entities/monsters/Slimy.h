#pragma once

#include "entities/monsters/Hunter.h"

// Slow, slimy creatures: snails, the worm (which may be something else) and the blobs.

// clang-format off
namespace CreatureRows
{
// name, traits, rarity, health, action cost, minimum level, gender, picture,
//     strike, damage [, hunts, temper, what it leaves, counter added to at its death]
inline constexpr HunterRow snail      { "Snail",       "Mollusc Slime", 0.7f,   3,  15.0f, 1, Gender::content,    "monster_snail.png",
                                        "bites",      1, Hunts::whenHostile };
inline constexpr HunterRow angrySnail { "Angry Snail", "Mollusc Slime", 0.825f, 5,  12.0f, 1, Gender::content,    "monster_snail.png",
                                        "bites",      1 };
// What some worms really are: the lure of a cave angler.
inline constexpr HunterRow mineFisher { "Mine Angler", "Cave",          1.0f,   30, 6.0f,  1, Gender::female,     "monster_mine_angler.png",
                                        "bites",      6 };
inline constexpr HunterRow greenBlob  { "Green Blob",  "Slime",         0.7f,   10, 4.0f,  1, Gender::bewildered, "monster_green_blob.png",
                                        "slimes you", 2, Hunts::whenHostile };
inline constexpr HunterRow blueBlob   { "Blue Blob",   "Slime",         0.9f,   15, 6.0f,  1, Gender::bewildered, "monster_blue_blob.png",
                                        "slimes you", 3 };
inline constexpr HunterRow redBlob    { "Red Blob",    "Slime",         0.9f,   30, 3.0f,  6, Gender::bewildered, "monster_red_blob.png",
                                        "slimes you", 3 };
} // namespace CreatureRows

using Snail      = Hunter<CreatureRows::snail>;
using AngrySnail = Hunter<CreatureRows::angrySnail>;
using MineFisher = Hunter<CreatureRows::mineFisher>;
using GreenBlob  = Hunter<CreatureRows::greenBlob>;
using BlueBlob   = Hunter<CreatureRows::blueBlob>;
using RedBlob    = Hunter<CreatureRows::redBlob>;
// clang-format on

/** Harmless until hit; when it dies it may turn out to have been something else. */
class Worm final : public Monster
{
public:
    Worm() : Monster ("Worm", "Worm Slime", 0.6f, 3, 4.0f, 1, Gender::content) {}
    juce::Image getImage() override { return picture ("monster_worm.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;

    bool hostile = false;
};
