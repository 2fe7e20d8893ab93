/*
 * Checks a level store that writes a level's two maps and its item, monster and scenery lists to
 * an XML file in the user folder, and reads them back. StoredLevel hands one Level to a new
 * LevelStore on every save and load, so only the files carry anything from one call to the next.
 * fillWithMarkers and expectUntouched show whether a load wrote anything at all. The fixture
 * registers the kinds whose names a file may hold. The tests cover file naming, round trips, the
 * document layout, bones that are read once, damaged files set aside, the random bones check and
 * deletion.
 */
#include "core/GameRandom.h"
#include "engine/LevelStore.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"
#include "support/Scenario.h"

namespace
{
// Every path in these tests is resolved against this folder.
juce::File folder() { return getUserFolder(); }
juce::File file (const char* name) { return folder().getChildFile (name); }

// Lists every file and directory under the folder, subfolders included, as relative paths with
// forward slashes, so the expectations read the same on Windows.
juce::StringArray storedFiles()
{
    juce::StringArray names;

    for (auto& f : folder().findChildFiles (juce::File::findFilesAndDirectories, true, "*"))
        names.add (f.getRelativePathFrom (folder()).replaceCharacter ('\\', '/'));

    // The false argument makes the sort case-sensitive, so Keys.mappings comes before the
    // lowercase names in DeletingTheLevelFilesKeepsBonesAndEverythingElse.
    names.sort (false);
    return names;
}

/** A level as the store sees it, its parts under short names: two maps and three lists. */
struct StoredLevel
{
    // The level handed to the store. The five references below are bound to its members, so tests
    // write through them into this object.
    Level whole;
    LevelMap& memory = whole.memory;
    LevelMap& level = whole.map;
    juce::OwnedArray<Item>& items = whole.items;
    juce::OwnedArray<Monster>& monsters = whole.monsters;
    juce::OwnedArray<Scenery>& scenery = whole.scenery;

    // A fresh LevelStore is made for each call, so no store object lives from a save to a later
    // load; the file alone carries the level.
    void save (int number, Bones bones = Bones::no) const { LevelStore().saveLevel (whole, number, bones); }

    // Load writes into this level in place. Its lists are appended to, not cleared (see the
    // round-trip test).
    void load (int number) { LevelStore().loadLevel (number, whole); }

    /** Maps that no file would hold, so that every cell a load writes shows. */
    void fillWithMarkers()
    {
        // The values are chosen so that a cell or field still holding them after a load was not
        // written by that load: 7 for memory tiles, 8 for level tiles, and 9 and 11 to 18 for
        // types and stairs.
        memory.fill (7);
        memory.setType (9);
        memory.setUpstairs (11, 12);
        memory.setDownstairs (13, 14);
        level.fill (8);
        level.setType (8);
        level.setUpstairs (15, 16);
        level.setDownstairs (17, 18);
    }
};

bool allTiles (const LevelMap& map, int value)
{
    return std::all_of (map.tiles.begin(), map.tiles.end(), [value] (int32_t t) { return t == value; });
}

// Checks that the markers from fillWithMarkers survived and that all three lists are still empty.
// Only one coordinate of each staircase is sampled.
void expectUntouched (const StoredLevel& s)
{
    EXPECT_TRUE (allTiles (s.memory, 7));
    EXPECT_EQ (s.memory.type, 9);
    EXPECT_EQ (s.memory.upstairsX, 11);
    EXPECT_EQ (s.memory.downstairsY, 14);
    EXPECT_TRUE (allTiles (s.level, 8));
    EXPECT_EQ (s.level.type, 8);
    EXPECT_EQ (s.level.upstairsY, 16);
    EXPECT_EQ (s.level.downstairsX, 17);
    EXPECT_TRUE (s.items.isEmpty());
    EXPECT_TRUE (s.monsters.isEmpty());
    EXPECT_TRUE (s.scenery.isEmpty());
}

class LevelStoreTest : public testing::Test
{
protected:
    // Registers the kinds these tests save and load, so that names in a file can be turned back
    // into objects. A name not registered here is dropped on load (see UnknownKindsAreLeftOut).
    void SetUp() override
    {
        registries.item<standIn::Gold>().item<TestItem>();
        registries.monster<TestMonster>().monster<standIn::Wanderer>();
        registries.scenery<Sign>().scenery<standIn::Statue>();
    }

    ScopedRegistries registries;
};

// Sign text that mixes double and single quotes, an ampersand, angle brackets, a semicolon,
// non-ASCII bytes read as UTF-8, a newline, a tab and a double blank. All of it must survive XML
// escaping and come back unchanged.
const char* const awkwardText =
    "He said \"don't\" & <ran> 'away' ; \xc3\xbc\xe2\x82\xac\xf0\x9f\x98\x80 \n\ttwo  blanks";
} // namespace

//==============================================================================
TEST_F (LevelStoreTest, FilesAreNamedByLevelNumber)
{
    LevelStore store;
    // Level files are levN.lev and bones are levN.bon for any non-negative number, zero included.
    // For -1 the store returns a default juce::File for either kind.
    EXPECT_EQ (store.levelFile (7, Bones::no), file ("lev7.lev"));
    EXPECT_EQ (store.levelFile (7, Bones::yes), file ("lev7.bon"));
    EXPECT_EQ (store.levelFile (0, Bones::no), file ("lev0.lev"));
    EXPECT_EQ (store.levelFile (50, Bones::yes), file ("lev50.bon"));
    EXPECT_EQ (store.levelFile (-1, Bones::no), juce::File());
    EXPECT_EQ (store.levelFile (-1, Bones::yes), juce::File());
}

TEST_F (LevelStoreTest, NamingAFileMakesTheFolder)
{
    // With the folder gone, asking for a name recreates the directory but creates no file.
    folder().deleteRecursively();
    auto name = LevelStore().levelFile (3, Bones::no);
    EXPECT_TRUE (name.getParentDirectory().isDirectory());
    EXPECT_FALSE (name.exists());
}

TEST_F (LevelStoreTest, ALevelComesBackExactlyAsItWasSaved)
{
    StoredLevel saved;

    // The formulas stay within 0 to 2 but vary from cell to cell and differ between the two maps,
    // so swapped maps or a shifted cell would show. For i = 3 they give 1 and 0.
    for (int i = 0; i < LevelMap::cellCount; ++i)
    {
        saved.memory.tiles[(size_t) i] = (i * 7 / 3) % 3;
        saved.level.tiles[(size_t) i] = (i * 5 + i / 25) % 3;
    }

    saved.memory.setType (Castle);
    // -1 for a staircase survives a round trip, as do 0 and the far corner (24, 15).
    saved.memory.setUpstairs (-1, -1);
    saved.memory.setDownstairs (24, 15);
    saved.level.setType (Industrial);
    saved.level.setUpstairs (0, 0);
    saved.level.setDownstairs (-1, -1);

    auto* gold = saved.items.add (new standIn::Gold());
    gold->x = 2;
    gold->y = 3;
    auto* thing = saved.items.add (new TestItem());
    thing->x = 24;
    thing->y = 15;
    // A second Gold at its default position checks that duplicate kinds each come back.
    saved.items.add (new standIn::Gold());

    auto* beaten = saved.monsters.add (new TestMonster ("Test Monster", {}, 9));
    beaten->x = 5;
    beaten->y = 6;
    beaten->health = 0;
    beaten->gender = 1;
    beaten->attackedByPlayer = true;
    auto* hurt = saved.monsters.add (new standIn::Wanderer());
    hurt->health = -4;
    hurt->gender = 0;

    auto* sign = saved.scenery.add (new Sign (juce::String (juce::CharPointer_UTF8 (awkwardText))));
    sign->x = 10;
    sign->y = 11;
    saved.scenery.add (new standIn::Statue());

    saved.save (4);
    // After the save only the level file exists: no bones file and nothing else is left in the
    // folder.
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev4.lev" }));

    StoredLevel loaded;
    // The item already in the list checks that loading appends. The expected count is 1 + 3 = 4,
    // with the old item first.
    loaded.items.add (new TestItem ("Already there"));
    loaded.load (4);

    EXPECT_EQ (loaded.memory.tiles, saved.memory.tiles);
    EXPECT_EQ (loaded.level.tiles, saved.level.tiles);
    EXPECT_EQ (loaded.memory.type, Castle);
    EXPECT_EQ (loaded.level.type, Industrial);
    EXPECT_EQ (loaded.memory.upstairsX, -1);
    EXPECT_EQ (loaded.memory.upstairsY, -1);
    EXPECT_EQ (loaded.memory.downstairsX, 24);
    EXPECT_EQ (loaded.memory.downstairsY, 15);
    EXPECT_EQ (loaded.level.upstairsX, 0);
    EXPECT_EQ (loaded.level.upstairsY, 0);
    EXPECT_EQ (loaded.level.downstairsX, -1);
    EXPECT_EQ (loaded.level.downstairsY, -1);

    ASSERT_EQ (loaded.items.size(), 4) << "loaded items are added to what the list held";
    EXPECT_EQ (loaded.items[0]->name, "Already there");

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (loaded.items[i + 1]->name, saved.items[i]->name);
        EXPECT_EQ (loaded.items[i + 1]->x, saved.items[i]->x);
        EXPECT_EQ (loaded.items[i + 1]->y, saved.items[i]->y);
    }

    ASSERT_EQ (loaded.monsters.size(), 2);

    for (int i = 0; i < 2; ++i)
    {
        auto& before = *saved.monsters[i];
        auto& after = *loaded.monsters[i];
        EXPECT_EQ (after.name, before.name);
        EXPECT_EQ (after.x, before.x);
        EXPECT_EQ (after.y, before.y);
        EXPECT_EQ (after.health, before.health);
        EXPECT_EQ (after.gender, before.gender);
        EXPECT_EQ (after.attackedByPlayer, before.attackedByPlayer);
    }

    // maxHealth is not among the saved attributes (see the layout test), so the loaded 5 comes
    // from the registered kind, whatever the saved object held.
    EXPECT_EQ (loaded.monsters[0]->maxHealth, 5) << "other fields come from the kind";

    ASSERT_EQ (loaded.scenery.size(), 2);
    EXPECT_EQ (loaded.scenery[0]->name, "Sign");
    EXPECT_EQ (loaded.scenery[0]->extraText, juce::String (juce::CharPointer_UTF8 (awkwardText)));
    EXPECT_EQ (loaded.scenery[0]->x, 10);
    EXPECT_EQ (loaded.scenery[0]->y, 11);
    // standIn::Statue saves under the name Common Test Scenery, with an empty extraText because no
    // text was set.
    EXPECT_EQ (loaded.scenery[1]->name, "Common Test Scenery");
    EXPECT_EQ (loaded.scenery[1]->extraText, "");

    // Reading a level file does not consume it, unlike a bones file.
    EXPECT_TRUE (file ("lev4.lev").existsAsFile()) << "a level file stays after reading";
}

TEST_F (LevelStoreTest, TheFileIsAnXmlDocumentInTheGamesLayout)
{
    StoredLevel saved;
    // Wall everywhere, Floor at (1, 0) and Blank at (24, 15) give a tiles string of 2, then 1,
    // then 397 more 2s, then 0. The map is written row by row, 25 cells wide, one digit per cell,
    // 400 in all.
    saved.level.fill (Wall);
    saved.level.setTile (1, 0, Floor);
    saved.level.setTile (24, 15, Blank);
    saved.level.setType (Vector);
    saved.level.setUpstairs (3, 4);
    saved.level.setDownstairs (-1, -1);
    auto* gold = saved.items.add (new standIn::Gold());
    gold->x = 6;
    auto* monster = saved.monsters.add (new TestMonster());
    monster->attackedByPlayer = false;
    saved.scenery.add (new Sign ("Hi & bye"));
    saved.save (12);

    auto text = file ("lev12.lev").loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The XML declaration is written, but no DOCTYPE.
    EXPECT_FALSE (text.contains ("DOCTYPE"));

    auto root = juce::XmlDocument::parse (text);
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getTagName(), "VuskoLevel");
    EXPECT_EQ (root->getNumAttributes(), 0);

    juce::StringArray tags;

    for (auto* child : root->getChildIterator())
        tags.add (child->getTagName());

    // Children come in a fixed order: the memory map, the level map, then one element per item,
    // monster and scenery object in list order.
    EXPECT_EQ (tags, juce::StringArray ({ "Map", "Map", "Item", "Monster", "Scenery" }));

    auto attributeNames = [] (const juce::XmlElement& e)
    {
        juce::StringArray names;

        for (int i = 0; i < e.getNumAttributes(); ++i)
            names.add (e.getAttributeName (i));

        return names;
    };

    auto* memory = root->getChildElement (0);
    auto* level = root->getChildElement (1);
    // The order of the attributes is checked, not only that they are present.
    EXPECT_EQ (attributeNames (*level),
               juce::StringArray ({ "type", "tiles", "upstairsX", "upstairsY", "downstairsX", "downstairsY" }));
    EXPECT_EQ (memory->getStringAttribute ("tiles"), juce::String::repeatedString ("0", 400));
    auto tiles = level->getStringAttribute ("tiles");
    EXPECT_EQ (tiles, "21" + juce::String::repeatedString ("2", 397) + "0");
    // Vector is written as its number, 1.
    EXPECT_EQ (level->getStringAttribute ("type"), "1");
    EXPECT_EQ (level->getStringAttribute ("upstairsX"), "3");
    EXPECT_EQ (level->getStringAttribute ("upstairsY"), "4");
    EXPECT_EQ (level->getStringAttribute ("downstairsX"), "-1");
    EXPECT_EQ (memory->getStringAttribute ("upstairsX"), "1");

    auto* item = root->getChildElement (2);
    EXPECT_EQ (attributeNames (*item), juce::StringArray ({ "name", "x", "y" }));
    EXPECT_EQ (item->getStringAttribute ("name"), "Gold");
    EXPECT_EQ (item->getStringAttribute ("x"), "6");

    auto* creature = root->getChildElement (3);
    EXPECT_EQ (attributeNames (*creature),
               juce::StringArray ({ "name", "x", "y", "health", "gender", "attackedByPlayer" }));
    // False is written as 0. A default TestMonster writes health 5 and gender 3.
    EXPECT_EQ (creature->getStringAttribute ("attackedByPlayer"), "0");
    EXPECT_EQ (creature->getStringAttribute ("health"), "5");
    EXPECT_EQ (creature->getStringAttribute ("gender"), "3");

    auto* piece = root->getChildElement (4);
    EXPECT_EQ (attributeNames (*piece), juce::StringArray ({ "name", "x", "y", "extraText" }));
    // The ampersand is escaped in the file and unescaped by the parser, so the attribute reads
    // back as given.
    EXPECT_EQ (piece->getStringAttribute ("extraText"), "Hi & bye");
}

TEST_F (LevelStoreTest, SavingOnlyReadsTheLists)
{
    // Two saves in a row must leave the monster list, the object's address and its fields as they
    // were.
    StoredLevel saved;
    auto* monster = saved.monsters.add (new TestMonster());
    monster->x = 3;
    saved.save (1);
    saved.save (1);
    EXPECT_EQ (saved.monsters.size(), 1);
    EXPECT_EQ (saved.monsters[0], monster);
    EXPECT_EQ (monster->x, 3);
}

TEST_F (LevelStoreTest, SavingAgainReplacesTheWholeFile)
{
    StoredLevel big;

    // Fifty signs make the file much larger than an empty level's, so a save that overwrote only
    // the start of the old file would keep its size.
    for (int i = 0; i < 50; ++i)
        big.scenery.add (new Sign ("A long inscription to make the file large."));

    big.save (2);
    auto bigSize = file ("lev2.lev").getSize();

    StoredLevel small;
    small.save (2);

    EXPECT_LT (file ("lev2.lev").getSize(), bigSize);
    StoredLevel loaded;
    // The reloaded file holds no scenery, so nothing from the larger file remains.
    loaded.load (2);
    EXPECT_TRUE (loaded.scenery.isEmpty());
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev2.lev" }));
}

TEST_F (LevelStoreTest, BonesAreWrittenBesideTheLevelFilesAndReadOnlyOnce)
{
    StoredLevel bones;
    bones.level.fill (Floor);
    bones.items.add (new standIn::Gold());
    // Only the bones file is written for level 7.
    bones.save (7, Bones::yes);
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev7.bon" }));

    StoredLevel loaded;
    loaded.load (7);
    EXPECT_TRUE (allTiles (loaded.level, Floor));
    EXPECT_EQ (loaded.items.size(), 1);
    // Loading from bones deletes the .bon file.
    EXPECT_TRUE (storedFiles().isEmpty()) << "bones are deleted once read";

    StoredLevel again;
    again.fillWithMarkers();
    // With the bones gone and no level file, a second load changes nothing.
    again.load (7);
    expectUntouched (again);
}

TEST_F (LevelStoreTest, ALevelFileComesBeforeTheBones)
{
    StoredLevel bones, ordinary;
    bones.level.fill (Wall);
    ordinary.level.fill (Floor);
    bones.save (5, Bones::yes);
    // Both files exist for level 5. The load takes the .lev file (Floor), and both files stay, so
    // bones are not used up when the level file wins.
    ordinary.save (5);

    StoredLevel loaded;
    loaded.load (5);
    EXPECT_TRUE (allTiles (loaded.level, Floor));
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev5.bon", "lev5.lev" }));
}

TEST_F (LevelStoreTest, NoFileLeavesEverythingAsItWas)
{
    StoredLevel loaded;
    loaded.fillWithMarkers();
    loaded.load (3);
    expectUntouched (loaded);
}

TEST_F (LevelStoreTest, LevelMinusOneIsNeverWrittenNorRead)
{
    StoredLevel saved;
    saved.level.fill (Floor);
    // Saving -1 creates the folder but writes neither kind of file.
    saved.save (-1);
    saved.save (-1, Bones::yes);
    EXPECT_TRUE (folder().isDirectory());
    EXPECT_TRUE (storedFiles().isEmpty());

    StoredLevel loaded;
    loaded.fillWithMarkers();
    loaded.load (-1);
    expectUntouched (loaded);
    EXPECT_TRUE (folder().isDirectory());
}

TEST_F (LevelStoreTest, UnknownKindsAreLeftOut)
{
    // Of the five items only exact-case registered names survive. Onion Ring, lowercase gold and a
    // nameless element are dropped, while the rest of the file still loads.
    writeText (file ("lev3.lev"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VuskoLevel>"
               "<Item name=\"Gold\" x=\"1\" y=\"2\"/>"
               "<Item name=\"Onion Ring\" x=\"1\" y=\"2\"/>"
               "<Item name=\"gold\" x=\"1\" y=\"2\"/>"
               "<Item x=\"1\" y=\"2\"/>"
               "<Item name=\"Test Item\" x=\"3\" y=\"4\"/>"
               "<Monster name=\"Dragon\" x=\"1\" y=\"1\" health=\"3\" gender=\"0\" attackedByPlayer=\"0\"/>"
               "<Monster name=\"Test Monster\" x=\"1\" y=\"1\" health=\"3\" gender=\"0\" attackedByPlayer=\"0\"/>"
               "<Scenery name=\"Fountain\" x=\"1\" y=\"1\" extraText=\"\"/>"
               "</VuskoLevel>");
    StoredLevel loaded;
    loaded.load (3);
    ASSERT_EQ (loaded.items.size(), 2);
    EXPECT_EQ (loaded.items[0]->name, "Gold");
    EXPECT_EQ (loaded.items[1]->name, "Test Item");
    EXPECT_EQ (loaded.items[1]->x, 3);
    EXPECT_EQ (loaded.monsters.size(), 1);
    EXPECT_TRUE (loaded.scenery.isEmpty());
}

TEST_F (LevelStoreTest, TheAttackedFlagIsReadFromItsFirstLetter)
{
    // Only the first non-blank character decides. 1, t, T, y and Y mean true; 0, f, n, 2, an empty
    // value and a missing attribute mean false; the leading blanks in "  1" are skipped.
    const struct
    {
        const char* attribute;
        bool attacked;
    } cases[] = {
        // clang-format off
        { "attackedByPlayer=\"1\"", true },     { "attackedByPlayer=\"true\"", true },
        { "attackedByPlayer=\"True\"", true },  { "attackedByPlayer=\"yes\"", true },
        { "attackedByPlayer=\"Y\"", true },     { "attackedByPlayer=\"  1\"", true },
        { "attackedByPlayer=\"0\"", false },    { "attackedByPlayer=\"false\"", false },
        { "attackedByPlayer=\"no\"", false },   { "attackedByPlayer=\"\"", false },
        { "attackedByPlayer=\"2\"", false },    { "", false },
    };
    // clang-format on

    for (auto& c : cases)
    {
        // Each case overwrites the same file. The element has no position, health or gender
        // attributes, which also shows those are optional.
        writeText (file ("lev3.lev"),
                   std::string ("<VuskoLevel><Monster name=\"Test Monster\" ") + c.attribute + "/></VuskoLevel>");
        StoredLevel loaded;
        loaded.load (3);
        ASSERT_EQ (loaded.monsters.size(), 1) << c.attribute;
        EXPECT_EQ (loaded.monsters[0]->attackedByPlayer, c.attacked) << c.attribute;
    }
}

TEST_F (LevelStoreTest, MissingNumbersReadAsZero)
{
    // The first Map has no attributes, and the second has just one tile digit.
    writeText (file ("lev3.lev"), "<VuskoLevel><Map/><Map tiles=\"1\"/>"
                                  "<Item name=\"Gold\"/><Monster name=\"Test Monster\"/><Scenery name=\"Sign\"/>"
                                  "</VuskoLevel>");
    StoredLevel loaded;
    loaded.fillWithMarkers();
    loaded.load (3);

    EXPECT_TRUE (allTiles (loaded.memory, 7)) << "no tiles: the cells stay";
    // Missing type and stair attributes read as 0 even though the tiles were left alone, so these
    // numeric fields are set from the file whether present or not.
    EXPECT_EQ (loaded.memory.type, 0);
    EXPECT_EQ (loaded.memory.upstairsX, 0);
    EXPECT_EQ (loaded.memory.downstairsY, 0);
    // A one-character tiles string writes only cell 0; cell 1 keeps the marker 8.
    EXPECT_EQ (loaded.level.getTile (0, 0), 1);
    EXPECT_EQ (loaded.level.getTile (1, 0), 8);
    ASSERT_EQ (loaded.items.size(), 1);
    EXPECT_EQ (loaded.items[0]->x, 0);
    ASSERT_EQ (loaded.monsters.size(), 1);
    EXPECT_EQ (loaded.monsters[0]->health, 0);
    EXPECT_EQ (loaded.monsters[0]->gender, 0);
    EXPECT_FALSE (loaded.monsters[0]->attackedByPlayer);
    ASSERT_EQ (loaded.scenery.size(), 1);
    EXPECT_EQ (loaded.scenery[0]->extraText, "");
}

//==============================================================================
namespace
{
// A label for SCOPED_TRACE and the raw bytes to write as the file.
struct HostileFile
{
    const char* what;
    std::string content;
};

// Builds a real saved document through the store itself, then deletes its file so that no
// lev99.lev is left behind.
std::string validDocument()
{
    StoredLevel saved;
    saved.level.fill (Floor);
    saved.items.add (new TestItem());
    saved.save (99);
    auto text = file ("lev99.lev").loadFileAsString().toStdString();
    file ("lev99.lev").deleteFile();
    return text;
}

// Puts depth empty <a> elements inside the root, each nested in the one before: well formed, but
// depth levels deep.
std::string deeplyNested (int depth)
{
    std::string text = "<VuskoLevel>";

    for (int i = 0; i < depth; ++i)
        text += "<a>";

    for (int i = 0; i < depth; ++i)
        text += "</a>";

    return text + "</VuskoLevel>";
}
} // namespace

TEST_F (LevelStoreTest, HostileFilesNeverCrashNorReachOutsideTheGrid)
{
    auto valid = validDocument();
    // The document must be long enough that cutting it at half, or 100 characters after the first
    // tiles attribute name, lands inside real content. With 400-digit tiles the second cut falls
    // within the memory map's digits.
    ASSERT_GT (valid.size(), 500u);

    // The binary case passes an explicit length of 6 so that its leading NUL byte stays in the
    // string.
    const HostileFile files[] = {
        { "empty", "" },
        { "a blank", " " },
        { "not XML", "hello, world" },
        { "binary", std::string ("\x00\xff\xfe<\x01>", 6) },
        { "truncated", valid.substr (0, valid.size() / 2) },
        { "cut inside the tiles", valid.substr (0, valid.find ("tiles") + 100) },
        { "only a declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" },
        { "an unclosed root", "<VuskoLevel><Map type=\"1\" tiles=\"1111\"/>" },
        { "a broken attribute", "<VuskoLevel><Map type=\"1 tiles=\"1111\"/></VuskoLevel>" },
        { "unknown entities",
          "<VuskoLevel><Scenery name=\"Sign\" extraText=\"&bogus; &#xFFFFFFFF; &#0;\"/></VuskoLevel>" },
        { "deeply nested", deeplyNested (20000) },
        { "huge numbers",
          "<VuskoLevel><Map type=\"99999999999999\" upstairsX=\"-99999999999\" downstairsY=\"4294967297\"/>"
          "<Item name=\"Gold\" x=\"99999999999\" y=\"-2147483649\"/>"
          "<Monster name=\"Test Monster\" health=\"1e400\" gender=\"NaN\"/></VuskoLevel>" },
        { "tiles of many kinds", "<VuskoLevel><Map tiles=\"" + std::string (1000, '9')
                                     + "\"/><Map tiles=\"\xd9\xa3\xef\xbc\x91-+ .\"/></VuskoLevel>" },
    };

    for (auto& hostile : files)
    {
        SCOPED_TRACE (hostile.what);

        // Each content is tried first as a level file and then as a bones file for the same level
        // 3.
        for (bool bones : { false, true })
        {
            auto target = file (bones ? "lev3.bon" : "lev3.lev");
            writeText (target, hostile.content);

            StoredLevel loaded;
            loaded.fillWithMarkers();
            loaded.load (3);

            // Whatever was read, every cell holds a value the file could give or the marker.
            for (auto tile : loaded.memory.tiles)
                EXPECT_TRUE ((tile >= 0 && tile <= 9)) << tile;

            for (auto tile : loaded.level.tiles)
                EXPECT_TRUE ((tile >= 0 && tile <= 9)) << tile;

            // A file read whole stays (bones go once read); one that cannot be read is kept
            // aside byte for byte, never deleted.
            auto aside = folder().findChildFiles (juce::File::findFiles, false, target.getFileName() + ".*-*");

            // No set-aside copy means the file was accepted: a level file is kept and a bones file
            // removed, so existence equals !bones.
            if (aside.isEmpty())
            {
                EXPECT_EQ (target.existsAsFile(), ! bones);
            }
            else
            {
                // Rejection moves the file: the original name no longer exists and exactly one
                // copy matches the pattern. The copy is deleted here so the next case starts
                // clean.
                EXPECT_FALSE (target.existsAsFile());
                ASSERT_EQ (aside.size(), 1);
                EXPECT_EQ (readBytes (aside[0]),
                           std::vector<unsigned char> (hostile.content.begin(), hostile.content.end()));
                aside[0].deleteFile();
            }

            // Removes an accepted level file so the next load sees only its own content.
            target.deleteFile();
        }
    }
}

TEST_F (LevelStoreTest, StaircasesOutsideTheGridTakeTheNewMapsPlace)
{
    // Stairs at (-1, -1) and (24, 15) are kept. (30, 2) and (-5, 99999) lie outside the 25 by 16
    // grid and must come back as (1, 1).
    writeText (file ("lev3.lev"),
               "<VuskoLevel><Map upstairsX=\"-1\" upstairsY=\"-1\" downstairsX=\"30\" downstairsY=\"2\"/>"
               "<Map upstairsX=\"24\" upstairsY=\"15\" downstairsX=\"-5\" downstairsY=\"99999\"/></VuskoLevel>");

    StoredLevel loaded;
    loaded.load (3);

    EXPECT_EQ (juce::Point<int> (loaded.memory.upstairsX, loaded.memory.upstairsY), juce::Point<int> (-1, -1));
    EXPECT_EQ (juce::Point<int> (loaded.memory.downstairsX, loaded.memory.downstairsY), juce::Point<int> (1, 1));
    EXPECT_EQ (juce::Point<int> (loaded.level.upstairsX, loaded.level.upstairsY), juce::Point<int> (24, 15));
    EXPECT_EQ (juce::Point<int> (loaded.level.downstairsX, loaded.level.downstairsY), juce::Point<int> (1, 1));
}

TEST_F (LevelStoreTest, AFileNestedTooDeeplyIsUnreadable)
{
    for (bool bones : { false, true })
    {
        auto target = file (bones ? "lev3.bon" : "lev3.lev");
        // A valid map followed by 200000 nested elements. The whole file is refused, so even the
        // leading Map is not applied.
        writeText (target, "<VuskoLevel><Map tiles=\"1\"/>" + deeplyNested (200000) + "</VuskoLevel>");

        StoredLevel loaded;
        loaded.fillWithMarkers();
        loaded.load (3);

        expectUntouched (loaded);
        EXPECT_FALSE (target.existsAsFile());
        // The set-aside copy has a too-deep suffix and the same size as what was written.
        auto aside = folder().findChildFiles (juce::File::findFiles, false, target.getFileName() + ".too-deep-*");
        ASSERT_EQ (aside.size(), 1);
        EXPECT_EQ (aside[0].getSize(),
                   (juce::int64) ("<VuskoLevel><Map tiles=\"1\"/>" + deeplyNested (200000) + "</VuskoLevel>").size());
        aside[0].deleteFile();
    }
}

TEST_F (LevelStoreTest, ALevelCrowdedWithThingsStillLoads)
{
    StoredLevel saved;

    // 3000 items and 500 monsters all come back, so no count limit applies at these sizes.
    for (int i = 0; i < 3000; ++i)
        saved.items.add (new standIn::Gold());

    for (int i = 0; i < 500; ++i)
        saved.monsters.add (new TestMonster());

    saved.save (3);
    StoredLevel loaded;
    loaded.load (3);
    EXPECT_EQ (loaded.items.size(), 3000);
    EXPECT_EQ (loaded.monsters.size(), 500);
}

TEST_F (LevelStoreTest, UnreadableFilesChangeNothing)
{
    auto valid = validDocument();

    // Empty text, plain text, half a valid document and a lone declaration each leave the maps and
    // lists untouched, so nothing is applied from a file that fails to parse.
    for (auto& content : { std::string(), std::string ("hello"), valid.substr (0, valid.size() / 2),
                           std::string ("<?xml version=\"1.0\"?>") })
    {
        writeText (file ("lev3.lev"), content);
        StoredLevel loaded;
        loaded.fillWithMarkers();
        loaded.load (3);
        expectUntouched (loaded);
    }
}

TEST_F (LevelStoreTest, TheRootsNameIsNotChecked)
{
    // A root named Other is read like VuskoLevel. Its single Map becomes the memory map: cells 0
    // to 3 come from 0120, cell 4 keeps the marker 7, and the missing upstairsY reads as 0.
    writeText (file ("lev3.lev"), "<Other><Map type=\"2\" tiles=\"0120\" upstairsX=\"4\"/></Other>");
    StoredLevel loaded;
    loaded.fillWithMarkers();
    loaded.load (3);

    EXPECT_EQ (loaded.memory.type, 2);
    EXPECT_EQ (loaded.memory.getTile (0, 0), 0);
    EXPECT_EQ (loaded.memory.getTile (1, 0), 1);
    EXPECT_EQ (loaded.memory.getTile (2, 0), 2);
    EXPECT_EQ (loaded.memory.getTile (3, 0), 0);
    EXPECT_EQ (loaded.memory.getTile (4, 0), 7);
    EXPECT_EQ (loaded.memory.upstairsX, 4);
    EXPECT_EQ (loaded.memory.upstairsY, 0);
    EXPECT_TRUE (allTiles (loaded.level, 8)) << "a missing second map leaves the level as it was";
    EXPECT_EQ (loaded.level.type, 8);
}

TEST_F (LevelStoreTest, TilesAreReadCharacterByCharacter)
{
    // Each digit sets one cell and any other character sets 0, so 1a2? gives 1, 0, 2, 0 and cell 4
    // stays 7. Characters past the 400th are ignored, so the third case ends with 2 in cell 399.
    const struct
    {
        std::string tiles;
        std::vector<int> firstCells;
        int cell399;
    } cases[] = {
        { "12", { 1, 2, 7 }, 7 },
        { "1a2?", { 1, 0, 2, 0, 7 }, 7 },
        { std::string (399, '1') + "2" + "0000", { 1, 1, 1 }, 2 },
        { "\xd9\xa3"
          "1",
          { 0, 1, 7 },
          7 }, // an Arabic-Indic three is not a digit here
    };

    for (auto& c : cases)
    {
        writeText (file ("lev3.lev"), "<VuskoLevel><Map tiles=\"" + c.tiles + "\"/></VuskoLevel>");
        StoredLevel loaded;
        loaded.fillWithMarkers();
        loaded.load (3);

        for (size_t i = 0; i < c.firstCells.size(); ++i)
            EXPECT_EQ (loaded.memory.tiles[i], c.firstCells[i]) << c.tiles.substr (0, 10) << " cell " << i;

        EXPECT_EQ (loaded.memory.tiles[399], c.cell399);
    }
}

TEST_F (LevelStoreTest, TheMapsAreTheFirstTwoMapElementsWhereverTheyStand)
{
    // Only direct children named Map count, in document order. The Map inside Junk is skipped, the
    // first direct one (1) fills memory, the next (0) fills the level, and the third is ignored.
    // The Item before them still loads.
    writeText (file ("lev3.lev"), "<VuskoLevel><Item name=\"Gold\"/><Map tiles=\"1\"/><Junk><Map tiles=\"2\"/></Junk>"
                                  "<Map tiles=\"0\"/><Map tiles=\"2\"/></VuskoLevel>");
    StoredLevel loaded;
    loaded.fillWithMarkers();
    loaded.load (3);
    EXPECT_EQ (loaded.memory.getTile (0, 0), 1);
    EXPECT_EQ (loaded.level.getTile (0, 0), 0);
    EXPECT_EQ (loaded.items.size(), 1);
}

//==============================================================================
TEST_F (LevelStoreTest, AStoredLevelIsKnownWithoutADraw)
{
    // A level file is found without using the one scripted draw.
    StoredLevel().save (8);
    GameRandom::script ({ 0.0 });
    EXPECT_TRUE (LevelStore().storedLevelAvailable (8));
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
}

TEST_F (LevelStoreTest, BonesAreFoundThreeTimesInTen)
{
    // A bones file is reported only when the draw is above 0.7: 0.71 and 0.99 pass, 0.7 and 0.0
    // fail. Without bones every draw gives false.
    const struct
    {
        bool bones;
        double draw;
        bool available;
    } cases[] = {
        { true, 0.71, true },   { true, 0.99, true },   { true, 0.7, false },  { true, 0.0, false },
        { false, 0.71, false }, { false, 0.99, false }, { false, 0.1, false },
    };

    for (auto& c : cases)
    {
        // Each case starts from an empty folder so that a bones file from an earlier case cannot
        // leak in.
        folder().deleteRecursively();

        if (c.bones)
            StoredLevel().save (8, Bones::yes);

        // Two values are scripted and exactly one is used per check, whether or not a bones file
        // exists, leaving 1.
        GameRandom::script ({ c.draw, 0.5 });
        EXPECT_EQ (LevelStore().storedLevelAvailable (8), c.available) << c.bones << " " << c.draw;
        EXPECT_EQ (GameRandom::scriptedLeft(), 1) << "one draw";
        GameRandom::clearScript();
        EXPECT_EQ (file ("lev8.bon").exists(), c.bones) << "asking never uses the bones up";
    }
}

TEST_F (LevelStoreTest, LevelMinusOneIsNeverStored)
{
    // A draw that would pass the bones check still gives false for -1.
    GameRandom::script ({ 0.99 });
    EXPECT_FALSE (LevelStore().storedLevelAvailable (-1));
}

TEST_F (LevelStoreTest, DeletingTheLevelFilesKeepsBonesAndEverythingElse)
{
    // Only top-level files named lev<number>.lev are removed. Bones, other names, lev3.lev.old, a
    // directory named folder.lev and files in subfolders all stay.
    for (auto* name : { "lev1.lev", "lev7.lev", "lev7.bon", "lev12.bon", "high.score", "Keys.mappings", "notes.txt",
                        "lev3.lev.old", "sub/lev3.lev" })
        writeText (file (name), "x");

    file ("folder.lev").createDirectory();

    LevelStore().deleteLevelFiles();

    EXPECT_EQ (storedFiles(), juce::StringArray ({ "Keys.mappings", "folder.lev", "high.score", "lev12.bon",
                                                   "lev3.lev.old", "lev7.bon", "notes.txt", "sub", "sub/lev3.lev" }));
}

TEST_F (LevelStoreTest, AFailedSaveKeepsTheOldFileWhole)
{
    StoredLevel old;
    old.level.fill (Floor);
    old.save (6);
    // The exact bytes are kept so that any change, even a partial overwrite, would be seen.
    auto before = readBytes (file ("lev6.lev"));

    StoredLevel replacement;
    replacement.level.fill (Wall);

    {
        ScopedFileSizeLimit limit (100);
        replacement.save (6);
    }

    EXPECT_EQ (readBytes (file ("lev6.lev")), before);
    // No temporary or partial file is left beside the old one.
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev6.lev" }));
}
