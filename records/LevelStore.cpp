/*
 * Turns levels into XML files and back. saveLevel writes a root holding two Map elements (the
 * remembered map first, then the real one), followed by one element per item, monster and piece of
 * scenery, and replaces the file that levelFile names in the user folder. loadLevel reads the same
 * layout back, preferring the level file over the bones file. It guards the parser against deep
 * nesting, rebuilds entities by name through the registries, and deletes a bones file once it has
 * been met. Every number read passes through readInt, so garbled input falls back to 0 rather than
 * failing.
 */
#include "records/LevelStore.h"

#include "engine/GameRandom.h"
#include "entities/Registries.h"
#include "records/UserFolder.h"

#include <algorithm>

namespace
{
// Only -1 is refused; every other number, negative ones included, has a file.
bool isStorable (int levelNumber) { return levelNumber != -1; }

// A missing or garbled number reads as 0, and so does one too large for 32 bits.
int readInt (const juce::XmlElement& element, const char* attribute)
{
    // For example, "abc" and an empty attribute read as 0, and so does "5000000000", which is past
    // the int range.
    auto text = element.getStringAttribute (attribute).trim();
    auto value = text.getLargeIntValue();
    return (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) ? 0 : (int) value;
}

// The framework's XML reader goes one call deeper for every nested element, so a hostile file
// nested tens of thousands deep would overflow the stack. Nesting can never exceed the number of
// tags, and a real level has a few hundred elements at most.
constexpr size_t maximumTags = 10000;

// The whole file is read into memory before the tags are counted.
std::unique_ptr<juce::XmlElement> parseLevelDocument (const juce::File& file)
{
    auto text = file.loadFileAsString();
    auto* raw = text.toRawUTF8();

    // Every tag begins with '<', so this byte count can only overcount the tags, and it is taken
    // before any parsing starts.
    if ((size_t) std::count (raw, raw + text.getNumBytesAsUTF8(), '<') > maximumTags)
        return nullptr;

    return juce::XmlDocument::parse (text);
}

// A staircase is a cell of the grid, or (-1, -1) for none; anything else cannot be walked to and
// takes the staircase of a new map instead.
juce::Point<int> readStairs (const juce::XmlElement& element, const char* xAttribute, const char* yAttribute)
{
    // For example, (-1, -1) is kept as "none", while a cell that LevelMap::isInside rejects, such
    // as (-5, 3), becomes (1, 1).
    juce::Point<int> cell (readInt (element, xAttribute), readInt (element, yAttribute));

    if (cell == juce::Point<int> (-1, -1) || LevelMap::isInside (cell.x, cell.y))
        return cell;

    return { 1, 1 };
}

bool readFlag (const juce::XmlElement& element, const char* attribute)
{
    // Only the first character after any leading spaces counts, so "yes" and "True" read as true,
    // while "0", "no" and a missing attribute read as false.
    auto first = element.getStringAttribute (attribute).trimStart()[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}
} // namespace

juce::File LevelStore::levelFile (int levelNumber, bool bones) const
{
    // Level -1 (a descent to "Depth 0") has no file: it would otherwise name the folder itself.
    if (! isStorable (levelNumber))
        return {};

    return getUserFolder().getChildFile ("lev" + juce::String (levelNumber) + (bones ? ".bon" : ".lev"));
}

std::unique_ptr<juce::XmlElement> LevelStore::mapElement (const LevelMap& map)
{
    // readMap takes back one character per cell, so the tiles are written as their text, one after
    // another, with no separator.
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

void LevelStore::saveLevel (const Level& level, int levelNumber, bool bones) const
{
    if (! isStorable (levelNumber))
        return;

    // loadLevel reads the first Map into memory and the next into map, so these two lines must
    // stay in this order.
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
        // Written as "1" or "0" for readFlag to read back.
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
    // A failed write is not reported to the caller.
    replaceFileAtomically (levelFile (levelNumber, bones), juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

void LevelStore::readMap (const juce::XmlElement& element, LevelMap& map)
{
    // With no tiles attribute the map keeps its tiles and takes only the new type and staircases.
    map.setType (readInt (element, "type"));

    if (element.hasAttribute ("tiles"))
    {
        auto tiles = element.getStringAttribute ("tiles");
        // A short tiles string leaves the cells past its end as they were; any characters beyond
        // cellCount are ignored.
        auto count = juce::jmin (tiles.length(), LevelMap::cellCount);

        for (int i = 0; i < count; ++i)
        {
            auto c = tiles[i];
            // Cells fill row by row: i = width + 2 lands on (2, 1). A character that is not a
            // digit sets the tile to 0.
            map.setTile (i % LevelMap::width, i / LevelMap::width, juce::CharacterFunctions::isDigit (c) ? c - '0' : 0);
        }
    }

    auto up = readStairs (element, "upstairsX", "upstairsY");
    auto down = readStairs (element, "downstairsX", "downstairsY");
    map.setUpstairs (up.x, up.y);
    map.setDownstairs (down.x, down.y);
}

void LevelStore::loadLevel (int levelNumber, Level& level) const
{
    if (! isStorable (levelNumber))
        return;

    auto file = levelFile (levelNumber, false);

    // A level file wins whenever it exists; bones are read only when there is no level file.
    if (! file.existsAsFile())
        file = levelFile (levelNumber, true);

    if (! file.existsAsFile())
        return;

    // An unparsable file, or one with too many tags, adds nothing to the level, but a bones file
    // is still deleted below.
    if (auto root = parseLevelDocument (file))
    {
        auto* memoryElement = root->getChildByName ("Map");

        if (memoryElement != nullptr)
        {
            readMap (*memoryElement, level.memory);

            // The second Map is looked for only after the first one, so a file with a single Map
            // fills memory alone.
            if (auto* levelElement = memoryElement->getNextElementWithTagName ("Map"))
                readMap (*levelElement, level.map);
        }

        for (auto* element : root->getChildWithTagNameIterator ("Item"))
        {
            // An element whose name no registry constructor knows is skipped, and the rest of the
            // file is still read.
            if (auto item = createByName (getItemConstructors(), element->getStringAttribute ("name")))
            {
                item->x = readInt (*element, "x");
                item->y = readInt (*element, "y");
                level.items.add (item.release());
            }
        }

        for (auto* element : root->getChildWithTagNameIterator ("Monster"))
        {
            if (auto monster = createByName (getMonsterConstructors(), element->getStringAttribute ("name")))
            {
                monster->x = readInt (*element, "x");
                monster->y = readInt (*element, "y");
                monster->health = readInt (*element, "health");
                monster->attackedByPlayer = readFlag (*element, "attackedByPlayer");
                monster->gender = readInt (*element, "gender");
                level.monsters.add (monster.release());
            }
        }

        for (auto* element : root->getChildWithTagNameIterator ("Scenery"))
        {
            if (auto piece = createByName (getSceneryConstructors(), element->getStringAttribute ("name")))
            {
                piece->x = readInt (*element, "x");
                piece->y = readInt (*element, "y");
                piece->extraText = element->getStringAttribute ("extraText");
                level.scenery.add (piece.release());
            }
        }
    }

    // Bones are met once: read or not, they are gone.
    if (file.hasFileExtension (".bon"))
        file.deleteFile();
}

bool LevelStore::storedLevelAvailable (int levelNumber) const
{
    if (isStorable (levelNumber) && levelFile (levelNumber, false).existsAsFile())
        return true;

    // The draw is taken whenever no level file exists, for -1 too and whether or not bones exist,
    // so the game's sequence of draws does not depend on what is on the disk. A draw of 0.7 or
    // less answers false.
    if (GameRandom::nextFloat() <= 0.7f)
        return false;

    return isStorable (levelNumber) && levelFile (levelNumber, true).existsAsFile();
}

void LevelStore::deleteLevelFiles() const
{
    // Only the top of the user folder is searched; the games' own folders are not.
    for (auto& file : getUserFolder().findChildFiles (juce::File::findFiles, false, "*.lev"))
        file.deleteFile();
}
