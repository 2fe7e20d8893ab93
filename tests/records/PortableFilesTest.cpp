#include "records/PortableFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace
{
juce::File home() { return juce::File (juce::String (std::getenv ("HOME"))); }

// clang-format off
struct RenameCase
{
    const char* name;
    bool sourceThere;
    bool targetThere;
    bool moved;
};

const RenameCase renameCases[] = {
    // name                 source  target  moved
    { "OntoNothing",        true,   false,  true  },
    { "OverAnExistingFile", true,   true,   true  },
    { "MissingSource",      false,  true,   false },
};
// clang-format on

void PrintTo (const RenameCase& c, std::ostream* out) { *out << c.name; }

class RenameReplacing : public testing::TestWithParam<RenameCase>
{
};
} // namespace

// The one step every replaced file takes: onto nothing or over the old file, the source's bytes
// end up under the target's name and the source is gone; without a source the target stays.
TEST_P (RenameReplacing, MovesTheBytesOrLeavesEverything)
{
    auto& c = GetParam();
    auto folder = home().getChildFile ("files ü");
    ASSERT_TRUE (folder.createDirectory());
    auto from = folder.getChildFile (".Keys.mappings.new.tmp");
    auto to = folder.getChildFile ("Keys.mappings");

    if (c.sourceThere)
        ASSERT_TRUE (from.replaceWithText ("new"));

    if (c.targetThere)
        ASSERT_TRUE (to.replaceWithText ("old"));

    EXPECT_EQ (renameReplacing (from, to), c.moved);
    EXPECT_FALSE (from.exists());
    EXPECT_EQ (to.loadFileAsString(), c.moved ? "new" : "old");
}

INSTANTIATE_TEST_SUITE_P (PortableFiles, RenameReplacing, testing::ValuesIn (renameCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (PortableFiles, OnlyARegularFileIsOne)
{
    auto folder = home().getChildFile ("kinds ü");
    ASSERT_TRUE (folder.createDirectory());
    auto file = folder.getChildFile ("high.score");
    ASSERT_TRUE (file.replaceWithText ("x"));
    auto pipe = folder.getChildFile ("pipe");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    EXPECT_TRUE (isRegularFile (file));
    EXPECT_FALSE (isRegularFile (folder));
    EXPECT_FALSE (isRegularFile (pipe));
    EXPECT_FALSE (isRegularFile (folder.getChildFile ("missing")));
}
