#pragma once

#include "entities/monsters/Hunter.h"

// Slow, slimy creatures: snails, the worm (which may be something else) and the blobs.

// clang-format off
namespace CreatureRows
{
inline constexpr HunterRow snail      { "Snail",       "Mollusc Slime", 0.7f,   3,  15.0f, 1, 2, "monster_snail.png",
                                        "The Snail bites!",          1, true,  Temper::calm(), Leaving::nothing() };
inline constexpr HunterRow angrySnail { "Angry Snail", "Mollusc Slime", 0.825f, 5,  12.0f, 1, 2, "monster_snail.png",
                                        "The Angry Snail bites!",    1, false, Temper::calm(), Leaving::nothing() };
// What some worms really are: the lure of a cave angler.
inline constexpr HunterRow mineFisher { "Mine Angler", "Cave",          1.0f,   30, 6.0f,  1, 0, "monster_mine_angler.png",
                                        "The Mine Angler bites!",    6, false, Temper::calm(), Leaving::nothing() };
inline constexpr HunterRow greenBlob  { "Green Blob",  "Slime",         0.7f,   10, 4.0f,  1, 3, "monster_green_blob.png",
                                        "The Green Blob slimes you!", 2, true,  Temper::calm(), Leaving::nothing() };
inline constexpr HunterRow blueBlob   { "Blue Blob",   "Slime",         0.9f,   15, 6.0f,  1, 3, "monster_blue_blob.png",
                                        "The Blue Blob slimes you!", 3, false, Temper::calm(), Leaving::nothing() };
inline constexpr HunterRow redBlob    { "Red Blob",    "Slime",         0.9f,   30, 3.0f,  6, 3, "monster_red_blob.png",
                                        "The Red Blob slimes you!",  3, false, Temper::calm(), Leaving::nothing() };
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
    Worm() : Monster ("Worm", "Worm Slime", 0.6f, 3, 4.0f, 1, 2) {}
    juce::Image getImage() override { return picture ("monster_worm.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;

    bool hostile = false;
};
