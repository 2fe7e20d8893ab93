/*
 * Keeps the wanderer's state and the rules that change it: moving with a drunken chance of
 * staggering, sobering, score and level-ups, carrying and wielding items, and the health, sight
 * and naming effects. Most actions finish with endTurn, which counts the turn, adds score and
 * compares experience plus turns with the next level threshold. Random draws go through GameRandom
 * in a fixed order, starting in the constructor with the gender and then the rucksack's magic
 * drink. Messages go to the log through post, and statistics through count.
 */
#include "engine/Player.h"

#include "core/CounterManager.h"
#include "core/GameClock.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/Content.h"
#include "engine/GameEngine.h"
#include "engine/Item.h"
#include "engine/Registries.h"

Player::Player()
{
    gender = GameRandom::nextInt (4);
    packStartingRucksack();
}

Player::~Player() = default;

void Player::packStartingRucksack()
{
    // The kinds come from the item registry by name, so it must know them before the first
    // rucksack is packed (registering draws no random numbers). The magic drink is drawn here,
    // after the gender, whatever the registry holds, so the order of the draws never changes.
    registerAllConstructors();

    auto add = [this] (const juce::String& kind, bool identify)
    {
        if (auto item = createByName (getItemConstructors(), kind))
        {
            if (identify)
                item->setIdentified (true);

            inventory.add (item.release());
        }
    };

    // The plain starting items stay unidentified; the magic drink and the Yule Log are the ones
    // identified.
    add ("Weak Lemon Drink", false);
    add ("Cheese Sandwich", false);
    add ("Plaster", false);
    add ("Spade", false);

    static const char* const magicDrinks[] = { "Brain Juice", "Irn Bru", "Magicberry" };
    // nextInt (3) picks one of the three names at equal odds.
    add (magicDrinks[GameRandom::nextInt (3)], true);

    auto today = GameClock::now();

    // Two fixed calendar days each add one extra item.
    if (today.getMonth() == 8 && today.getDayOfMonth() == 25)
        add ("Cake", false);

    if (today.getMonth() == 11 && today.getDayOfMonth() == 25)
        add ("Yule Log", true);
}

void Player::moveTo (int newX, int newY, const LevelMap* map)
{
    // A sober wanderer, or a call with no map (as when resting), always goes straight to the cell.
    if (drunkenness == 0 || map == nullptr)
    {
        x = newX;
        y = newY;
    }
    else
    {
        auto r = GameRandom::nextFloat();

        // The stagger chance is drunkenness over tolerance. With 3 of 12, any draw below 0.25
        // (about one step in four) staggers instead of moving.
        if ((float) drunkenness / (float) alcoholTolerance <= r)
        {
            x = newX;
            y = newY;
        }
        else
        {
            // Staggering replaces the move, but the turn still ends below.
            staggerFrom (*map);
        }
    }

    endTurn();
}

void Player::staggerFrom (const LevelMap& map)
{
    juce::Array<juce::Point<int>> floorCells;

    // Only the given map's tiles are tested; movePlayer passes the level's memory map here.
    for (int row = y - 1; row <= y + 1; ++row)
        for (int column = x - 1; column <= x + 1; ++column)
            if ((row != y || column != x) && map.getTile (column, row) == Floor)
                floorCells.add ({ column, row });

    // With no floor around, the wanderer sways on the spot.
    if (floorCells.isEmpty())
        return;

    auto cell = floorCells[GameRandom::nextInt (floorCells.size())];
    x = cell.x;
    y = cell.y;
    post ("You stagger forward...");
}

void Player::endTurn()
{
    // Sobering waits: a drink sets the delay to 12, and drunkenness falls by one per turn only
    // once that delay has run out.
    if (soberingDelay > 0)
        --soberingDelay;
    else if (drunkenness > 0)
        --drunkenness;

    ++turns;
    addScore (1);

    // At most one level is gained per call, even when the total passes several thresholds.
    if (killExperience + turns >= nextLevelAt)
        levelUp();
}

void Player::levelUp()
{
    ++strength;

    // At least one point is gained: a maximum of 4 gives 1, and a maximum of 40 gives 5.
    auto gain = juce::jmax (1, maxHealth / 8);
    maxHealth += gain;
    health += gain;

    // Roughly doubles the threshold. For 100, the product with the float factor truncates back to
    // 100, so the new value is 200, and the one after that 400.
    nextLevelAt = nextLevelAt + (int) ((double) nextLevelAt * (double) 1.001f);
    addScore (strength);
    // Each level makes turns 0.1% shorter.
    turnLength = turnLength * 0.999f;

    post ("You look good.  Have you been working out?");
    count ("Level Up");
}

void Player::gainExperience (int n)
{
    killExperience += n;
    addScore (n);
}

void Player::addScore (int n)
{
    // The sum wraps through unsigned arithmetic. Any result of zero or below leaves score
    // unchanged and counts MAXINT instead.
    auto sum = (int) ((uint32_t) score + (uint32_t) n);

    if (sum <= 0)
        count ("MAXINT");
    else
        score = sum;
}

void Player::pickUpItems (juce::Array<Item*>& items)
{
    // Strength is the rucksack's capacity. A full rucksack refuses without scoring or ending the
    // turn.
    if (inventory.size() >= strength)
    {
        post ("You're not strong enough to carry any more stuff.");
        return;
    }

    addScore (1);
    juce::String message ("Picked up; ");
    int taken = 0;

    // With strength 12, 10 items carried and 5 offered, two are taken, the message reads "Picked
    // up; A, B", and three stay in the list.
    while (taken < items.size())
    {
        auto* item = items[taken++];
        inventory.add (item);
        message << item->shownName();

        if (inventory.size() >= strength)
            break;

        if (taken < items.size())
            message << ", ";
    }

    // The taken items now belong to the rucksack, so they leave the caller's list.
    items.removeRange (0, taken);
    post (message);
    endTurn();
}

void Player::removeItem (Item* item)
{
    auto index = inventory.indexOf (item);

    if (index < 0)
        return;

    // Keeps wieldedIndex on the same item after the shift: wielding index 3 and removing index 1
    // makes it 2. Removing the wielded item itself leaves nothing wielded.
    if (index == wieldedIndex)
        wieldedIndex = -1;
    else if (index < wieldedIndex)
        --wieldedIndex;

    // false means the item is not deleted, so the caller owns it from here on.
    inventory.removeObject (item, false);
}

void Player::destroyItem (Item* item)
{
    if (! carries (item))
        return;

    removeItem (item);
    // removeItem did not delete the item, so it is deleted here.
    delete item;
}

void Player::wield (Item* item)
{
    auto index = inventory.indexOf (item);

    if (index < 0)
        return;

    wieldedIndex = index;
    post ("You are now wielding the " + item->shownName() + " as a weapon.");
    count ("Wield");
}

void Player::heal (int n)
{
    if (health == maxHealth)
    {
        post ("Nothing happens.");
        count ("Maxed Out");
        return;
    }

    // Healing stops at the maximum: health 3 of 4 healed by 5 gains only 1.
    auto gain = juce::jmin (n, maxHealth - health);
    health += gain;
    post ("You gained " + juce::String (gain) + "HP");
    count ("Get Healthy");
}

void Player::hurt (int n)
{
    // Damage is drawn from 0 to n inclusive, so hurt (8) may cost nothing.
    auto damage = GameRandom::nextInt (n + 1);
    health -= damage;
    MessageLog::getInstance().addLostHealth (damage);
    count ("Ouch", damage);

    // An amazing wanderer never ends this call below 1 health.
    if (amazing && health < 1)
    {
        health = 1;
        count ("Amazingness");
    }
}

void Player::getExtraHealthy (int n)
{
    // The maximum rises first, so heal has room to add the full n.
    maxHealth += n;
    heal (n);
    addScore (n);
    count ("Get Extra Healthy");
    strength += n;
    // Each point shortens turns by a tenth of a percent, so n = 10 leaves 99% of the old length.
    turnLength = turnLength * (1.0f - (float) n * 0.001f);
}

void Player::drinkAlcohol (int n)
{
    drunkenness += n;
    count ("Alcoholic", n);

    // Reaching the tolerance is fatal: health goes to 0 and no sobering delay is set.
    if (drunkenness >= alcoholTolerance)
    {
        health = 0;
        post ("You drank yourself to death...");
    }
    else
    {
        // Every drink that is not fatal restarts the delay at 12 turns.
        soberingDelay = 12;
    }
}

void Player::setName (const juce::String& newName)
{
    name = newName;

    // These are substring tests. A later name without the word does not turn amazing off again.
    if (name.contains ("Zed"))
    {
        amazing = true;
        title = " the amazing";
    }

    if (name.contains ("Moth-wing"))
        sightRadius = 24;
}

void Player::seeBetter (int n)
{
    sightRadius += n;
    addScore (n);
    count ("See Better");
}

void Player::goBlind (int n)
{
    sightRadius -= n;

    // Sight never goes negative: a radius of 4 blinded by 6 gives 0, and blinded by 3 gives 1.
    if (sightRadius < 1)
        sightRadius = 0;

    count ("Blind");
}

void Player::markEngineRestarted()
{
    engineRestarted = true;
    count ("Yatta!");
}

void Player::dance (GameEngine& engine)
{
    post ("You do a little dance...");

    // Eight equal outcomes; only the last one, 7, brings in a dance partner.
    switch (GameRandom::nextInt (8))
    {
        case 0: post ("Doot-doo do..."); break;
        case 1:
            post ("You put you're left leg in...");
            count ("Hokey Cokey");
            break;
        case 2:
            post ("Stop!");
            post ("Hammer time!");
            count ("Tarrow");
            break;
        case 3: post ("Tap, spin, jump!  Wiggle docey-doe..."); break;
        case 4:
            post ("Take your partner by the hand...");
            post ("Oh.  You don't have a partner.  You made yourself sad...");
            count ("Melancholia");
            break;
        case 5:
            post ("I've had... the time of my...");
            post ("No.  Stop that right now.");
            break;
        case 6:
            post ("Hippy hippy forward hippy hippy hippy hippy hippy shake!");
            count ("B-52s");
            break;
        default:
            post ("HERE COMES A BIKINI WHALE!!!");
            count ("B-52s");
            count ("Bikini Whale");
            bringInBikiniWhale (engine);
            break;
    }

    endTurn();
}

void Player::bringInBikiniWhale (GameEngine& engine)
{
    // Scans the 7-by-7 square row by row from its top-left corner. One partner is placed on the
    // first cell remembered as Floor, then the scan stops; with no such cell, nothing appears.
    for (int row = y - 3; row <= y + 3; ++row)
    {
        for (int column = x - 3; column <= x + 3; ++column)
        {
            if (engine.level.memory.getTile (column, row) == Floor)
            {
                engine.addMonster (Content::game().makeDancePartner().release(), column, row);

                return;
            }
        }
    }
}
