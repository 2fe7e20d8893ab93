/*
 * Gives a gravestone an inscription drawn at random or passed in, and may mark it as the prize
 * stone. Looking shows the inscription, and picking it up is refused. Dancing on a prize stone
 * hands the player an OnionRing for as long as the static prizesLeft, shared by all gravestones,
 * stays above zero.
 */
#include "entities/scenery/Gravestone.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/Player.h"
#include "entities/items/Clothing.h"
#include "resources/Pictures.h"

namespace
{
// pick takes a reference to an array of exactly 12 names, so each table must keep 12 entries or
// the calls to pick stop compiling.
const char* const menNames[] = { "Albert", "Bernard", "Cyril", "Douglas", "Ernest", "Frank",
                                 "Gordon", "Harold",  "Ivor",  "Leonard", "Norman", "Walter" };

// One of the pets shares its name with a man: people name cats after uncles.
const char* const petNames[] = { "Tiddles", "Smudge",  "Whiskers", "Mittens", "Pickle", "Sooty",
                                 "Ginger",  "Biscuit", "Norman",   "Patch",   "Socks",  "Muffin" };

const char* const girlsNames[] = { "Agnes",  "Brenda", "Clara", "Doris", "Edna",  "Flora",
                                   "Gladys", "Hilda",  "Irene", "Joan",  "Mabel", "Nora" };

// nextInt (12) serves as the index, so the draw must stay below 12 to stay inside the array.
juce::String pick (const char* const (&names)[12]) { return names[GameRandom::nextInt (12)]; }
} // namespace

// Shared by every gravestone and never reset here, so at most one ring is won in each run of the
// program.
int Gravestone::prizesLeft = 1;

// chooseInscription sets hasPrize through its reference argument only for the prize inscription,
// and otherwise leaves it at false.
Gravestone::Gravestone() : Scenery ("Gravestone", 0.5f) { extraText = chooseInscription (hasPrize); }

// A stone with a given inscription never has the prize, even when the text matches the prize
// stone's.
Gravestone::Gravestone (const juce::String& inscription) : Scenery ("Gravestone", 0.5f) { extraText = inscription; }

juce::String Gravestone::chooseInscription (bool& prize)
{
    // Eleven fixed cases and a default. The default takes any draw from 11 up and is the only way
    // to get a prize stone.
    switch (GameRandom::nextInt (12))
    {
        case 0: return "Here lies " + pick (menNames) + ".  We're all glad to be rid of him.";
        case 1: return "He was the smelliest person I'd ever met.";
        case 2: return "Our beloved cat " + pick (petNames) + ".  Rest in peace.";
        case 3: return "Zzz...";
        case 4: return "Go away, we're closed.";
        case 5: return "I'm not actually dead...";
        case 6: return "Please water my flowers.";
        case 7: return "This is not a discotheque.  No dancing!";
        case 8: return pick (girlsNames) + " was a mean little girl, and deserved what she got.";
        case 9: return "Ssh!";
        case 10: return "An unknown time traveller.  b2378 - d2001.";
        default: prize = true; return "Quennick.  R.I.P.";
    }
}

juce::Image Gravestone::getImage()
{
    if (image.isNull())
        image = Pictures::get ("scenery_gravestone.png");

    return image;
}

void Gravestone::onLook() { post (extraText); }

void Gravestone::onPickUp (GameEngine&) { post ("Stop trying to steal gravestones!"); }

void Gravestone::onDance (Player& player)
{
    // Quietly does nothing on an ordinary stone, or once the run's prize is gone.
    if (! hasPrize || prizesLeft < 1)
        return;

    auto ring = std::make_unique<OnionRing>();
    post ("You get a prize!");

    juce::Array<Item*> handed { ring.get() };
    player.pickUpItems (handed);

    // A full rucksack leaves the ring in the list: the prize is lost all the same.
    if (handed.isEmpty())
        ring.release();

    // Counted even when a full rucksack loses the ring, so no other stone hands out another.
    --prizesLeft;
}
