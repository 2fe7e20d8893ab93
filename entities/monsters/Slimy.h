#pragma once

#include "entities/Monster.h"

/** Slow, slimy creatures: snails, the worm (which may be something else) and the blobs. */
class Snail final : public Monster
{
public:
    Snail();
    juce::Image getImage() override { return picture ("monster_snail.png"); }
    void act (GameEngine& engine) override;

    bool hostile = false;
};

class AngrySnail final : public Monster
{
public:
    AngrySnail();
    juce::Image getImage() override { return picture ("monster_snail.png"); }
    void act (GameEngine& engine) override;
};

class Worm final : public Monster
{
public:
    Worm();
    juce::Image getImage() override { return picture ("monster_worm.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;

    bool hostile = false;
};

/** What some worms really are: the lure of a cave angler. */
class MineFisher final : public Monster
{
public:
    MineFisher();
    juce::Image getImage() override { return picture ("monster_mine_angler.png"); }
    void act (GameEngine& engine) override;
};

class GreenBlob final : public Monster
{
public:
    GreenBlob();
    juce::Image getImage() override { return picture ("monster_green_blob.png"); }
    void act (GameEngine& engine) override;

    bool hostile = false;
};

class BlueBlob final : public Monster
{
public:
    BlueBlob();
    juce::Image getImage() override { return picture ("monster_blue_blob.png"); }
    void act (GameEngine& engine) override;
};

class RedBlob final : public Monster
{
public:
    RedBlob();
    juce::Image getImage() override { return picture ("monster_red_blob.png"); }
    void act (GameEngine& engine) override;
};
