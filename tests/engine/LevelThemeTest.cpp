// The theme rows: one per level type, in the order of the types, each complete; a type without a
// row reads as the ordinary theme. What each theme does in play is tested with the level changes.

#include "engine/LevelMap.h"
#include "engine/LevelTheme.h"
#include "resources/Pictures.h"

#include <gtest/gtest.h>

TEST (LevelThemeTest, EveryTypeHasItsOwnCompleteRow)
{
    ASSERT_FALSE (LevelTheme::all().empty());
    EXPECT_EQ (LevelTheme::all()[0].type, Normal);

    for (int type = 0; type < (int) LevelTheme::all().size(); ++type)
    {
        SCOPED_TRACE (type);
        auto& theme = LevelTheme::of (type);
        EXPECT_EQ (theme.type, type);
        EXPECT_EQ (&theme, &LevelTheme::all()[(size_t) type]);

        for (auto* picture :
             { theme.wallPicture, theme.floorPicture, theme.playerOpenPicture, theme.playerClosedPicture })
            EXPECT_TRUE (Pictures::get (picture).isValid()) << picture;

        EXPECT_NE (theme.makeStockCreature, nullptr);

        // Every theme but the ordinary one is announced, counted and wished for.
        auto themed = type != Normal;
        EXPECT_EQ (theme.arrivalMessage != nullptr, themed);
        EXPECT_EQ (theme.arrivalCounter != nullptr, themed);
        EXPECT_EQ (theme.wishCounter != nullptr, themed);
        EXPECT_EQ (theme.wishPeriod > 0, themed);
    }
}

TEST (LevelThemeTest, ATypeWithoutARowReadsAsTheOrdinaryTheme)
{
    for (auto type : { -1, (int) LevelTheme::all().size(), (int) LevelTheme::all().size() + 4, 1000 })
        EXPECT_EQ (&LevelTheme::of (type), &LevelTheme::of (Normal)) << type;
}
