// The magnifying glasses and the Glasses: looking at creatures, identifying items, the nine
// things a wanderer may notice about himself; and the Big Bat, which makes him forget.

#include "ToolTestKit.h"

#include "entities/items/Bats.h"
#include "entities/items/Examiners.h"
#include "entities/items/Guns.h"
#include "entities/items/Hammers.h"

using namespace toolTests;

namespace
{
// Fixture for the examining tools; the potato kind it registers is what the self-look "potato" row
// picks up.
class ToolExamining : public ToolTest
{
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        registries.item<TestPotato>();
    }

    // Sets worn directly rather than through applyToSelf, so no put-on message or sight change
    // enters the log.
    Glasses* wornGlasses()
    {
        auto* glasses = carryNew<Glasses>();
        glasses->worn = true;
        return glasses;
    }
};

//==============================================================================
struct LookCase
{
    int gender;
    // The single scripted draw the look consumes; it decides whether a gender line follows.
    double draw;
    const char* genderLine; // nullptr: nothing is said about it
};

// A gender line needs a draw strictly above one half and a gender from 0 to 3. Gender 0 speaks at
// 0.51 but not at 0.5, gender 1 is silent at 0.0, and genders 4 and -1 stay silent even at 0.9.
const LookCase lookCases[] = {
    { 0, 0.51, "The Orc is female." },
    { 1, 0.99, "The Orc is male." },
    { 2, 0.6, "The Orc is content." },
    { 3, 0.7, "The Orc is occasionally bewildered." },
    { 4, 0.9, nullptr },
    { -1, 0.9, nullptr },
    { 0, 0.5, nullptr },
    { 1, 0.0, nullptr },
};
} // namespace

// For each row, a fresh glass examines an orc whose health is set to 7. The checks are the log,
// one draw used, a single-use glass left at 0, one point of score, one Examine, and the orc
// unharmed.
TEST_F (ToolExamining, AMagnifyingGlassShowsACreaturesHealthAndSometimesMoreAndIsGone)
{
    for (auto& c : lookCases)
    {
        SCOPED_TRACE (juce::String (c.gender) + " " + juce::String (c.draw));
        auto* glass = carryNew<MagnifyingGlass>();
        TestMonster orc ("Orc", {}, 9);
        orc.health = 7;
        orc.gender = c.gender;
        auto score = player().score;
        auto examined = total ("Examine");
        MessageLog::getInstance().clear();
        // Exactly one draw is queued whether or not a gender line is expected, so the look always
        // draws once.
        scriptThen ({ c.draw });

        glass->applyToMonster (orc, player());

        juce::StringArray heard { "You examine the Orc with the Magnifying Glass...", "The Orc's health is: 7." };

        if (c.genderLine != nullptr)
            heard.add (c.genderLine);

        EXPECT_EQ (messages(), heard);
        EXPECT_TRUE (tookExactlyTheScript());
        EXPECT_EQ (glass->usesLeft, 0);
        EXPECT_EQ (player().score, score + 1);
        EXPECT_EQ (total ("Examine"), examined + 1);
        EXPECT_EQ (orc.health, 7);
    }
}

TEST_F (ToolExamining, TheSuperGlassLooksFiveTimesAndWornGlassesForeverButGlassesInTheRucksackShowNothing)
{
    TestMonster orc ("Orc", {}, 3);
    auto* super = carryNew<SuperMagnifyingGlass>();
    auto* glasses = wornGlasses();
    auto* pocketed = carryNew<Glasses>();

    // Each look gets its own draw of 0.1, below the gender threshold, so only health is reported.
    scriptThen ({ 0.1 });
    super->applyToMonster (orc, player());
    scriptThen ({ 0.1 });
    glasses->applyToMonster (orc, player());
    scriptThen ({});
    // Glasses in the rucksack say "Nothing happens." and draw nothing, which is why an empty
    // script precedes them.
    pocketed->applyToMonster (orc, player());
    EXPECT_TRUE (tookExactlyTheScript());

    EXPECT_EQ (messages(), juce::StringArray ({ "You examine the Orc with the Super Magnifying Glass...",
                                                "The Orc's health is: 3.", "You examine the Orc with the Glasses...",
                                                "The Orc's health is: 3.", "Nothing happens." }));
    // The super glass spent one use, the worn glasses stay at -1, and only the two real looks
    // count as Examine.
    EXPECT_EQ (super->usesLeft, 4);
    EXPECT_EQ (glasses->usesLeft, -1);
    EXPECT_EQ (total ("Examine"), 2);
}

TEST_F (ToolExamining, AGlassTellsWhatAnItemReallyIsAndTheWholeKindIsKnownFromThenOn)
{
    auto* glass = carryNew<MagnifyingGlass>();
    auto* mallet = carryNew<Mallet>();
    auto* lookalike = carryNew<Sledgehammer>();
    auto* onTheFloor = putOnFloor (new Mallet(), 4, 1);
    auto score = player().score;

    // Identifying the Mallet renames every Mallet, including the one on the floor. The
    // Sledgehammer that also shows as Hammer stays unknown, so knowledge belongs to the kind, not
    // the shown name. The single-use glass then breaks, counted once under Broke Item.
    engine->applyItemToItem (glass, mallet);

    EXPECT_EQ (messages(),
               juce::StringArray ({ "The Hammer is a Mallet!", "The Magnifying Glass mysteriously disappears." }));
    EXPECT_EQ (mallet->shownName(), "Mallet");
    EXPECT_EQ (onTheFloor->shownName(), "Mallet");
    EXPECT_EQ (lookalike->shownName(), "Hammer");
    EXPECT_FALSE (player().carries (glass));
    EXPECT_EQ (player().score, score + 1);
    EXPECT_EQ (total ("Examine"), 1);
    EXPECT_EQ (total ("Broke Item"), 1);
}

TEST_F (ToolExamining, AKnownItemIsSimplyNamedAgain)
{
    auto* glass = carryNew<SuperMagnifyingGlass>();
    auto* gun = carryNew<Raygun> (true);

    // An already known item still gets the naming line, and the glass still spends a use (4 left).
    glass->applyToItem (*gun, player());

    EXPECT_EQ (messages(), juce::StringArray ({ "The Raygun is a Raygun!" }));
    EXPECT_EQ (glass->usesLeft, 4);
}

TEST_F (ToolExamining, WornGlassesIdentifyThreeItemsAndThenNothingAtAll)
{
    auto* glasses = wornGlasses();
    // The fourth item, a Hammer, is applied after the three identify charges are spent.
    MakeItem kinds[] = { make<Mallet>(), make<Raygun>(), make<BigBat>(), make<Hammer>() };
    juce::Array<Item*> items;

    for (auto& kind : kinds)
        items.add (carryNew (kind));

    auto score = player().score;

    for (auto* item : items)
        engine->applyItemToItem (glasses, item);

    EXPECT_EQ (messages(), juce::StringArray (
                               { "The Hammer is a Mallet!", "The Mystery Gun is a Raygun!", "The Log is a Big Bat!" }));
    EXPECT_FALSE (items[3]->isIdentified());
    EXPECT_EQ (glasses->identifyCharges, 0);
    EXPECT_EQ (glasses->usesLeft, -1);
    EXPECT_TRUE (player().carries (glasses));
    EXPECT_EQ (player().score, score + 3);
    EXPECT_EQ (total ("Examine"), 3);
    EXPECT_EQ (total ("Applied Item to Item"), 4);
}

TEST_F (ToolExamining, GlassesInTheRucksackIdentifyNothingAndSayNothing)
{
    auto* glasses = carryNew<Glasses>();
    auto* mallet = carryNew<Mallet>();

    // Unworn glasses are silent, identify nothing and keep all 3 charges.
    glasses->applyToItem (*mallet, player());

    EXPECT_TRUE (messages().isEmpty());
    EXPECT_FALSE (mallet->isIdentified());
    EXPECT_EQ (glasses->identifyCharges, 3);
    EXPECT_EQ (total ("Examine"), 0);
}

TEST_F (ToolExamining, PuttingTheGlassesOnSharpensSightAndTakingThemOffDullsItAgain)
{
    auto* glasses = carryNew<Glasses>();

    // Wearing raises sight from 4 to 5; the second call takes them off and drops it back to 4,
    // each logged under its own total.
    glasses->applyToSelf (player());
    EXPECT_TRUE (glasses->worn);
    EXPECT_EQ (player().sightRadius, 5);

    glasses->applyToSelf (player());
    EXPECT_FALSE (glasses->worn);
    EXPECT_EQ (player().sightRadius, 4);

    EXPECT_EQ (messages(), juce::StringArray ({ "You put the Glasses on...", "You take the Glasses off..." }));
    EXPECT_EQ (glasses->usesLeft, -1);
    EXPECT_EQ (total ("See Better"), 1);
    EXPECT_EQ (total ("Blind"), 1);
}

//==============================================================================
namespace
{
struct SelfLookCase
{
    const char* label;
    MakeItem glass;
    // Picks which of the nine observations is made; it is queued as a double draw.
    int draw;
    int gender;
    // Fills the rucksack so the potato has no room.
    bool fullRucksack;
    juce::StringArray heard; // after "You examine yourself with the ..."
    // extraScore, sightGained and strengthGained are each added to the value read before the look.
    int extraScore;          // beyond the point every look is worth
    int sightGained;
    // A strength gain also raises maxHealth by the same amount.
    int strengthGained;
    bool potatoFound;
};

// Draws 0 to 8 pick the nine observations, and draw 8 then branches on gender. Only the plain
// glass with room yields a carried potato and 2 extra points. The super glass at draw 3 finds the
// potato but keeps nothing and scores no extra, and a full rucksack changes the line entirely.
// Observant adds 1 sight; biceps adds 1 strength and 1 max health.
const std::vector<SelfLookCase>& selfLookCases()
{
    const auto plain = make<MagnifyingGlass>();
    const auto super = make<SuperMagnifyingGlass>();

    static const std::vector<SelfLookCase> cases {
        // clang-format off
        { "nails",     plain, 0, 0, false, { "You realise you need to cut your nails." }, 0, 0, 0, false },
        { "hair",      plain, 1, 0, false, { "You realise you need to cut your hair." }, 0, 0, 0, false },
        { "clothes",   plain, 2, 0, false, { "Your clothes have gone out of fashion.", "You resolve to get some new ones next time you pass a Top Shop." }, 0, 0, 0, false },
        { "potato",    plain, 3, 0, false, { "You find a potato behind your ear.", "Picked up; Potato" }, 2, 0, 0, true },
        { "no room",   plain, 3, 0, true,  { "You feel a strange sensation behind your ear." }, 0, 0, 0, false },
        { "fancy",     super, 3, 0, false, { "You find a potato behind your ear." }, 0, 0, 0, false },
        { "name",      plain, 4, 0, false, { "You see your name sewn into your underwear." }, 0, 0, 0, false },
        { "kick me",   plain, 5, 0, false, { "You find someone has taped a 'Kick Me' sign to your back." }, 0, 0, 0, false },
        { "observant", plain, 6, 0, false, { "You feel you have become more observant." }, 1, 1, 0, false },
        { "biceps",    super, 7, 0, false, { "You notice your biceps are bulging more than usual.", "You must have been working out.", "You gained 1HP" }, 1, 0, 1, false },
        { "gender 0",  plain, 8, 0, false, { "You feel empowered." }, 0, 0, 0, false },
        { "gender 1",  super, 8, 1, false, { "You feel the need to adjust yourself." }, 0, 0, 0, false },
        { "gender 2",  plain, 8, 2, false, { "You feel content." }, 0, 0, 0, false },
        { "gender 3",  plain, 8, 3, false, { "You occasionally feel bewildered with the people around you." }, 0, 0, 0, false },
    };
    // clang-format on

    return cases;
}
} // namespace

TEST_F (ToolExamining, LookingAtYourselfYouNoticeOneOfNineThings)
{
    for (auto& c : selfLookCases())
    {
        SCOPED_TRACE (c.label);
        // Emptied each row so the carried count and the potato check start from just the glass.
        player().inventory.clear();
        auto* glass = carryNew (c.glass);

        if (c.fullRucksack)
            carryUntil (player().strength);

        player().gender = c.gender;
        // Health and max are both reset to 20 so a strength gain shows as 21 max health.
        player().health = player().maxHealth = 20;
        auto score = player().score;
        auto sight = player().sightRadius;
        auto strength = player().strength;
        auto examined = total ("Examine");
        auto carried = player().inventory.size();
        auto uses = glass->usesLeft;
        MessageLog::getInstance().clear();
        scriptThen ({ (double) c.draw });

        glass->applyToSelf (player());

        // Built from the glass's own name, so super rows read Super Magnifying Glass.
        juce::StringArray heard { "You examine yourself with the " + glass->name + "..." };
        heard.addArray (c.heard);
        EXPECT_EQ (messages(), heard);
        EXPECT_TRUE (tookExactlyTheScript());
        EXPECT_EQ (glass->usesLeft, uses - 1);
        EXPECT_EQ (player().score, score + 1 + c.extraScore);
        EXPECT_EQ (total ("Examine"), examined + 1);
        EXPECT_EQ (player().sightRadius, sight + c.sightGained);
        EXPECT_EQ (player().strength, strength + c.strengthGained);
        EXPECT_EQ (player().maxHealth, 20 + c.strengthGained);
        EXPECT_EQ (player().inventory.size(), carried + (c.potatoFound ? 1 : 0));

        if (c.potatoFound)
        {
            EXPECT_EQ (player().inventory.getLast()->name, "Potato");
        }
    }
}

TEST_F (ToolExamining, TheLastLookOfAGlassUsesItUp)
{
    auto* glass = carryNew<MagnifyingGlass>();
    // Draw 0 is the nails line; the plain glass's last use is spent, and going through the engine
    // removes it with the disappearing message.
    scriptThen ({ 0 });

    engine->applyItemToSelf (glass);

    EXPECT_EQ (messages(), juce::StringArray ({ "You examine yourself with the Magnifying Glass...",
                                                "You realise you need to cut your nails.",
                                                "The Magnifying Glass mysteriously disappears." }));
    EXPECT_FALSE (player().carries (glass));
    EXPECT_EQ (total ("Applied Item to Self"), 1);
}

//==============================================================================
TEST_F (ToolExamining, TheBigBatMakesTheWandererForgetEveryKindHeCarriesFromTheLastToTheFirst)
{
    // Carry order is Gold, Mallet, Raygun, Hammer, Glass, Coal, Bat. The bash with draw 0 makes
    // Mallet, Raygun, Hammer, the Bat itself and the floor Raygun unknown while the glass stays
    // known. Coal and Gold get identify calls with 0, in reverse carry order.
    carry (new standIn::Gold());
    auto* mallet = carryNew<Mallet> (true);
    auto* raygun = carryNew<Raygun> (true);
    auto* hammer = carryNew<Hammer> (false);
    auto* glass = carryNew<MagnifyingGlass>();
    carry (new standIn::Coal());
    auto* bat = carryNew<BigBat> (true);
    auto* onTheFloor = putOnFloor (new Raygun(), 4, 1);
    // Cleared so only the forgetting's identify calls are recorded.
    testCalls().clear();
    scriptThen ({ 0 });

    bat->applyToSelf (player());

    EXPECT_EQ (messages(), juce::StringArray ({ "You bash yourself with the Big Bat.  Ow!" }));
    EXPECT_EQ (testCalls(), juce::StringArray ({ "identify Coal 0", "identify Gold 0" }));
    EXPECT_FALSE (mallet->isIdentified());
    EXPECT_FALSE (raygun->isIdentified());
    EXPECT_FALSE (hammer->isIdentified());
    EXPECT_FALSE (bat->isIdentified());
    EXPECT_FALSE (onTheFloor->isIdentified());
    EXPECT_TRUE (glass->isIdentified());
    EXPECT_EQ (bat->usesLeft, 149);
}

TEST_F (ToolExamining, ABlowWithTheBigBatAlsoMakesTheWandererForget)
{
    auto* bat = carryNew<BigBat> (true);
    auto* gun = carryNew<Raygun> (true);
    TestMonster orc ("Orc", {}, 200);
    scriptThen ({ 100 });

    // Draw 100 takes 1 plus 100 from the orc's 200 health, and the blow also leaves the gun and
    // bat unknown.
    bat->applyToMonster (orc, player());

    EXPECT_EQ (messages(), juce::StringArray ({ "You bash the Orc with the Big Bat..." }));
    EXPECT_EQ (orc.health, 200 - 1 - 100);
    EXPECT_FALSE (gun->isIdentified());
    EXPECT_FALSE (bat->isIdentified());
    EXPECT_TRUE (tookExactlyTheScript());
}

TEST_F (ToolExamining, ABigBatBrokenOnTheWandererIsReportedUnderTheNameItNowHas)
{
    auto* bat = carryNew<BigBat> (true);
    // One use left, so this bash breaks the bat. The forgetting happens first, so the break line
    // uses its unidentified name, Log.
    bat->usesLeft = 1;
    scriptThen ({ 0 });

    engine->applyItemToSelf (bat);

    EXPECT_EQ (messages(), juce::StringArray (
                               { "You bash yourself with the Big Bat.  Ow!", "The Log splintered into tiny pieces." }));
}
