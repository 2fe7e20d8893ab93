#include "engine/LevelStore.h"

#include "core/GameRandom.h"
#include "engine/Registries.h"
#include "records/GameFolder.h"
#include "records/UnsavedLevels.h"
#include "records/UntrustedXml.h"
#include "records/UserFolder.h"

#include <algorithm>
#include <iostream>

namespace
{
bool isStorable (int levelNumber) { return levelNumber != -1; }

// A missing or garbled number reads as 0, and so does one too large for 32 bits.
int readInt (const juce::XmlElement& element, const char* attribute)
{
    auto text = element.getStringAttribute (attribute).trim();
    auto value = text.getLargeIntValue();
    return (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) ? 0 : (int) value;
}

// Far above anything the game writes (a busy level is a few tens of kilobytes, a few hundred
// entities, names of a few words and inscriptions of a line or two), and small enough that no
// level read through them can slow the game down or break the drawing of its message line.
const UntrustedXml::Limits levelLimits { 4 * 1024 * 1024, 32, 100000, 64 };
constexpr int maximumEntities = 10000;  // of each kind: items, monsters, scenery
constexpr int maximumNameLength = 256;  // characters of a kind's name
constexpr int maximumTextLength = 4096; // characters of an inscription

juce::String readText (const juce::XmlElement& element, const char* attribute, int maximumLength)
{
    auto text = element.getStringAttribute (attribute);
    return text.length() > maximumLength ? text.substring (0, maximumLength) : text;
}

// A staircase is a cell of the grid, or (-1, -1) for none; anything else cannot be walked to and
// takes the staircase of a new map instead.
juce::Point<int> readStairs (const juce::XmlElement& element, const char* xAttribute, const char* yAttribute)
{
    juce::Point<int> cell (readInt (element, xAttribute), readInt (element, yAttribute));

    if (cell == juce::Point<int> (-1, -1) || LevelMap::isInside (cell.x, cell.y))
        return cell;

    return { 1, 1 };
}

bool readFlag (const juce::XmlElement& element, const char* attribute)
{
    auto first = element.getStringAttribute (attribute).trimStart()[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}
} // namespace

juce::File LevelStore::levelFile (int levelNumber, Bones bones) const
{
    // Level -1 (a descent to "Depth 0") has no file: it would otherwise name the folder itself.
    if (! isStorable (levelNumber))
        return {};

    // Bones are for every later game, in the user folder; a level belongs to the running game.
    auto folder = bones == Bones::yes ? getUserFolder() : GameFolder::getInstance().getLevelFolder();
    return folder.getChildFile ("lev" + juce::String (levelNumber) + (bones == Bones::yes ? ".bon" : ".lev"));
}

std::unique_ptr<juce::XmlElement> LevelStore::mapElement (const LevelMap& map)
{
    juce::String tiles;
    tiles.preallocateBytes (LevelMap::cellCount + 1);

    for (auto tile : map.tiles)
        tiles << juce::String (tile);

    auto element = std::make_unique<juce::XmlElement> ("Map");
    element->setAttribute ("type", map.type);
    element->setAttribute ("tiles", tiles);
    element->setAttribute ("upstairsX", map.upstairsX);
    element->setAttribute ("upstairsY", map.upstairsY);
    element->setAttribute ("downstairsX", map.downstairsX);
    element->setAttribute ("downstairsY", map.downstairsY);
    return element;
}

bool LevelStore::saveLevel (const Level& level, int levelNumber, Bones bones) const
{
    if (! isStorable (levelNumber))
        return false;

    juce::XmlElement root ("VuskoLevel");
    root.addChildElement (mapElement (level.memory).release());
    root.addChildElement (mapElement (level.map).release());

    for (auto* item : level.items)
    {
        auto* element = root.createNewChildElement ("Item");
        element->setAttribute ("name", item->name);
        element->setAttribute ("x", item->x);
        element->setAttribute ("y", item->y);
    }

    for (auto* monster : level.monsters)
    {
        auto* element = root.createNewChildElement ("Monster");
        element->setAttribute ("name", monster->name);
        element->setAttribute ("x", monster->x);
        element->setAttribute ("y", monster->y);
        element->setAttribute ("health", monster->health);
        element->setAttribute ("gender", monster->gender);
        element->setAttribute ("attackedByPlayer", monster->attackedByPlayer ? "1" : "0");
    }

    for (auto* piece : level.scenery)
    {
        auto* element = root.createNewChildElement ("Scenery");
        element->setAttribute ("name", piece->name);
        element->setAttribute ("x", piece->x);
        element->setAttribute ("y", piece->y);
        element->setAttribute ("extraText", piece->extraText);
    }

    auto text = root.toString(); // declared as version 1.0, UTF-8
    juce::MemoryBlock document (text.toRawUTF8(), text.getNumBytesAsUTF8());
    auto file = levelFile (levelNumber, bones);

    if (replaceFileAtomically (file, document))
    {
        UnsavedLevels::getInstance().clearStale (file);

        if (bones == Bones::no)
            UnsavedLevels::getInstance().take (levelNumber);

        return true;
    }

    // A level that cannot be written is kept for the rest of the game rather than lost; bones
    // are for a later game, and go.
    if (bones == Bones::no)
    {
        std::cerr << "Vusko: could not write " << file.getFullPathName() << "; the level is kept in memory"
                  << std::endl;
        UnsavedLevels::getInstance().keep (levelNumber, std::move (document));
    }

    return false;
}

void LevelStore::readMap (const juce::XmlElement& element, LevelMap& map)
{
    map.setType (readInt (element, "type"));

    if (element.hasAttribute ("tiles"))
    {
        auto tiles = element.getStringAttribute ("tiles");
        auto count = juce::jmin (tiles.length(), LevelMap::cellCount);

        for (int i = 0; i < count; ++i)
        {
            auto c = tiles[i];
            // Only ASCII digits: the framework's isDigit takes any script's on Windows.
            map.setTile (i % LevelMap::width, i / LevelMap::width, c >= '0' && c <= '9' ? (int) (c - '0') : 0);
        }
    }

    auto up = readStairs (element, "upstairsX", "upstairsY");
    auto down = readStairs (element, "downstairsX", "downstairsY");
    map.setUpstairs (up.x, up.y);
    map.setDownstairs (down.x, down.y);
}

void LevelStore::readDocument (const juce::XmlElement& root, Level& level)
{
    auto* memoryElement = root.getChildByName ("Map");

    if (memoryElement != nullptr)
    {
        readMap (*memoryElement, level.memory);

        if (auto* levelElement = memoryElement->getNextElementWithTagName ("Map"))
            readMap (*levelElement, level.map);
    }

    int count = 0;

    for (auto* element : root.getChildWithTagNameIterator ("Item"))
    {
        if (++count > maximumEntities)
            break;

        if (auto item = createByName (getItemConstructors(), readText (*element, "name", maximumNameLength)))
        {
            level.place (std::move (item), readInt (*element, "x"), readInt (*element, "y"));
        }
    }

    count = 0;

    for (auto* element : root.getChildWithTagNameIterator ("Monster"))
    {
        if (++count > maximumEntities)
            break;

        if (auto monster = createByName (getMonsterConstructors(), readText (*element, "name", maximumNameLength)))
        {
            monster->health = readInt (*element, "health");
            monster->attackedByPlayer = readFlag (*element, "attackedByPlayer");
            monster->gender = readInt (*element, "gender");
            level.place (std::move (monster), readInt (*element, "x"), readInt (*element, "y"));
        }
    }

    count = 0;

    for (auto* element : root.getChildWithTagNameIterator ("Scenery"))
    {
        if (++count > maximumEntities)
            break;

        if (auto piece = createByName (getSceneryConstructors(), readText (*element, "name", maximumNameLength)))
        {
            piece->extraText = readText (*element, "extraText", maximumTextLength);
            level.place (std::move (piece), readInt (*element, "x"), readInt (*element, "y"));
        }
    }
}

juce::File LevelStore::storedFile (int levelNumber, Bones bones) const
{
    auto file = levelFile (levelNumber, bones);

    if (bones == Bones::yes && file != juce::File())
        file = GameFolder::getInstance().getBonesReadFolder().getChildFile (file.getFileName());

    if (! file.existsAsFile() || UnsavedLevels::getInstance().isStale (file))
        return {};

    return file;
}

void LevelStore::loadLevel (int levelNumber, Level& level) const
{
    if (! isStorable (levelNumber))
        return;

    auto& unsaved = UnsavedLevels::getInstance();

    if (unsaved.has (levelNumber))
    {
        auto document = unsaved.take (levelNumber);

        if (auto root = UntrustedXml::parse (document.getData(), document.getSize(), levelLimits).root)
            readDocument (*root, level);

        return;
    }

    auto file = storedFile (levelNumber, Bones::no);

    if (file == juce::File())
        file = storedFile (levelNumber, Bones::yes);

    if (file == juce::File())
        return;

    auto result = UntrustedXml::readFile (file, levelLimits);

    if (result.root != nullptr)
        readDocument (*result.root, level);
    else if (result.problem != UntrustedFile::Problem::missing && UntrustedFile::keepAside (file, result.problem))
        return;

    // Bones are met once: read or not, they are gone. When they cannot be deleted, this game
    // still never meets them again.
    if (! file.hasFileExtension (".bon"))
        return;

    forgetSharedBones (file);

    if (! file.deleteFile())
        unsaved.markStale (file);
}

void LevelStore::forgetSharedBones (const juce::File& lentCopy)
{
    // Bones lent to a game are a copy: the user folder's file goes too, so that no later game
    // meets them again, unless another game has put bones of its own there meanwhile.
    auto shared = getUserFolder().getChildFile (lentCopy.getFileName());

    if (lentCopy.getParentDirectory() != getUserFolder() && ! GameFolder::getInstance().isPlayingAgain()
        && shared.existsAsFile() && shared.hasIdenticalContentTo (lentCopy))
        shared.deleteFile();
}

bool LevelStore::storedLevelAvailable (int levelNumber) const
{
    if (isStorable (levelNumber)
        && (UnsavedLevels::getInstance().has (levelNumber) || storedFile (levelNumber, Bones::no) != juce::File()))
        return true;

    if (GameRandom::nextFloat() <= 0.7f)
        return false;

    return isStorable (levelNumber) && storedFile (levelNumber, Bones::yes) != juce::File();
}

void LevelStore::deleteLevelFiles() const
{
    auto& unsaved = UnsavedLevels::getInstance();
    unsaved.forgetGame();

    // A file that will not go (a read-only folder) belongs to the last game: this one never
    // loads it, though it may write its own level over it. A game with a folder of its own
    // empties that, and the user folder's levels of the copies that kept them there.
    auto& game = GameFolder::getInstance();
    auto folders = juce::Array<juce::File> { game.getLevelFolder() };

    // A game played again to be continued began long ago: the folder is no longer its to clear.
    if (! game.isPlayingAgain())
        folders.addIfNotAlreadyThere (getUserFolder());

    for (auto& folder : folders)
        for (auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.lev"))
            if (! file.deleteFile())
                unsaved.markStale (file);
}
