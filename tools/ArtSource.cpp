/*
 * Reads the plain-text art format into ArtTile values, checks it, and turns tiles into images.
 * loadFolder sorts the folder's *.txt files by name, runs parse on each and then runs
 * checkNamesAreUnique over the combined list. parse walks a file line by line, taking a 'tile'
 * header with its options and then exactly size rows of legend characters, and keeps only the
 * tiles that raised no error. Errors are added to the caller's errors array as "file:line:
 * message", not thrown, so one run reports every problem. render paints a parsed tile, enlarge
 * scales an image up without smoothing, and lint gives hints that do not block rendering.
 */
#include "ArtSource.h"
#include "ArtPalette.h"

namespace
{
// Only lower-case letters, digits and underscore pass, so 'Wall' or 'wall-2' fail. An empty name
// also fails, e.g. from a header that is just 'tile'.
bool isValidName (const juce::String& name)
{
    return name.isNotEmpty() && name.containsOnly ("abcdefghijklmnopqrstuvwxyz0123456789_");
}

// The line is trimmed first, so an indented '#' still marks a comment.
bool isSkippable (const juce::String& line)
{
    auto trimmed = line.trim();
    return trimmed.isEmpty() || trimmed.startsWithChar ('#');
}

// Prefix of every message: where ("walls.txt", 12) gives "walls.txt:12: ".
juce::String where (const juce::String& fileName, int line) { return fileName + ":" + juce::String (line) + ": "; }

/** Checks one grid row of a tile of the given size; returns an empty string if it is fine. */
juce::String checkRow (const juce::String& row, int size)
{
    // Length is checked before characters, so a short row reports its count and not a bad
    // character. For example, a 31-character row in a size 32 tile gives "row has 31 characters,
    // needs 32".
    if (row.length() != size)
        return "row has " + juce::String (row.length()) + " characters, needs " + juce::String (size);

    for (int i = 0; i < row.length(); ++i)
    {
        auto c = (char) row[i];

        // Each character must be the transparent symbol or have a legend colour. Only the first
        // bad one is reported, with a 1-based column.
        if (c != ArtPalette::transparent && ! ArtPalette::lookUp (c).has_value())
            return "column " + juce::String (i + 1) + ": '" + juce::String::charToString (row[i])
                   + "' is not in the legend (see resources/art/README.md)";
    }

    return {};
}

// Coordinates outside the tile count as transparent, so callers can ask about the neighbours of
// edge pixels without their own bounds checks.
bool isOpaque (const ArtTile& tile, int x, int y)
{
    if (x < 0 || y < 0 || x >= tile.size || y >= tile.size)
        return false;

    return tile.rows[y][x] != ArtPalette::transparent;
}
} // namespace

namespace ArtSource
{
std::vector<ArtTile> parse (const juce::String& text, const juce::String& fileName, juce::StringArray& errors)
{
    std::vector<ArtTile> tiles;
    auto lines = juce::StringArray::fromLines (text);

    // fromLines gives one empty string after a final line break; it is not a line of the file.
    if (text.endsWithChar ('\n') && ! lines.isEmpty())
        lines.remove (lines.size() - 1);

    // True only right after a tile that parsed cleanly with all its rows. A non-header line that
    // follows is then most likely one row too many, and gets a more precise message.
    bool justClosedBlock = false;
    int i = 0;

    while (i < lines.size())
    {
        // The trailing '\r' is dropped so CRLF files parse the same. lineNumber is 1-based, and i
        // already points past the header when the rows are read.
        auto line = lines[i].trimCharactersAtEnd ("\r");
        auto lineNumber = i + 1;
        ++i;

        if (isSkippable (line))
        {
            // A blank or comment line ends the "just closed" state, so later stray text is
            // reported as a bad header, not as an extra row.
            justClosedBlock = false;
            continue;
        }

        auto words = juce::StringArray::fromTokens (line, " \t", "");
        words.removeEmptyStrings();

        // words cannot be empty here, because skippable lines were handled above.
        if (words[0] != "tile")
        {
            errors.add (
                where (fileName, lineNumber)
                + (justClosedBlock
                       ? "tile '" + tiles.back().name + "' has more than " + juce::String (tiles.back().size) + " rows"
                       : juce::String ("expected 'tile <name> [nooutline] [enlarged <name> <factor>] "
                                       "[size <n>]'")));
            justClosedBlock = false;
            continue;
        }

        ArtTile tile;
        tile.name = words[1];
        tile.fileName = fileName;
        tile.line = lineNumber;
        bool ok = true;

        if (! isValidName (tile.name))
        {
            errors.add (where (fileName, lineNumber) + "tile name '" + tile.name + "' must be made of a-z, 0-9 and _");
            ok = false;
        }

        // Options may come in any order, and a repeated option overrides the earlier one.
        // Arguments are read as words[w + 1] and words[w + 2] and skipped by advancing w. A
        // missing argument reads as an empty string, which fails the name check or gives 0 and
        // fails the range check.
        for (int w = 2; w < words.size(); ++w)
        {
            if (words[w] == "nooutline")
            {
                tile.outline = false;
            }
            else if (words[w] == "enlarged")
            {
                tile.enlargedName = words[w + 1];
                tile.enlargedFactor = words[w + 2].getIntValue();
                w += 2;

                // w now points at the factor word, so the digit check rejects something like '3x',
                // which getIntValue would still read as 3.
                if (! isValidName (tile.enlargedName) || tile.enlargedName == tile.name
                    || ! words[w].containsOnly ("0123456789") || tile.enlargedFactor < 2 || tile.enlargedFactor > 16)
                {
                    errors.add (where (fileName, lineNumber)
                                + "expected 'enlarged <other-name> <factor>' with a factor from 2 to 16");
                    ok = false;
                }
            }
            else if (words[w] == "size")
            {
                tile.size = words[w + 1].getIntValue();
                ++w;

                if (! words[w].containsOnly ("0123456789") || tile.size < ArtTile::smallestSize
                    || tile.size > ArtTile::standardSize)
                {
                    errors.add (where (fileName, lineNumber) + "expected 'size <n>' with n from "
                                + juce::String (ArtTile::smallestSize) + " to " + juce::String (ArtTile::standardSize));
                    // On a bad size the tile falls back to the standard size, so its rows are
                    // still consumed as one block and not read as stray lines.
                    tile.size = ArtTile::standardSize;
                    ok = false;
                }
            }
            else
            {
                errors.add (where (fileName, lineNumber) + "unknown option '" + words[w] + "'");
                ok = false;
            }
        }

        // A bad row is still added and consumed, so the rest of the block stays aligned, but the
        // tile is marked as failed.
        while (tile.rows.size() < tile.size && i < lines.size())
        {
            auto row = lines[i].trimCharactersAtEnd ("\r");

            // A new header inside a block means the block was cut short; say so at its header.
            if (row.startsWith ("tile "))
                break;

            auto problem = checkRow (row, tile.size);

            if (problem.isNotEmpty())
            {
                // Row errors carry the row's own line (i + 1); header and row-count errors carry
                // the header's line.
                errors.add (where (fileName, i + 1) + "in tile '" + tile.name + "': " + problem);
                ok = false;
            }

            tile.rows.add (row);
            ++i;
        }

        // Reached when the file ends or a new header comes early. For example, a size 16 tile cut
        // off by a header after 10 rows reports "has only 10 rows, needs 16".
        if (tile.rows.size() < tile.size)
        {
            errors.add (where (fileName, lineNumber) + "tile '" + tile.name + "' has only "
                        + juce::String (tile.rows.size()) + " rows, needs " + juce::String (tile.size));
            ok = false;
        }

        if (ok)
            tiles.push_back (tile);

        // Only a clean tile arms the extra-row message; after a failed tile, leftover lines get
        // the generic header message.
        justClosedBlock = ok;
    }

    return tiles;
}

std::vector<ArtTile> loadFolder (const juce::File& folder, juce::StringArray& errors)
{
    std::vector<ArtTile> tiles;

    if (! folder.isDirectory())
    {
        errors.add (folder.getFullPathName() + ": not a folder");
        return tiles;
    }

    auto files = folder.findChildFiles (juce::File::findFiles, false, "*.txt");
    // Sorting by file name fixes the order of the tiles and of the messages, whatever order the
    // file system lists the files in.
    std::sort (files.begin(), files.end(),
               [] (const juce::File& a, const juce::File& b) { return a.getFileName() < b.getFileName(); });

    for (auto& file : files)
    {
        auto fileTiles = parse (file.loadFileAsString(), file.getFileName(), errors);
        tiles.insert (tiles.end(), fileTiles.begin(), fileTiles.end());
    }

    // Duplicates are checked across all files together, after each file has been parsed on its
    // own.
    checkNamesAreUnique (tiles, errors);
    return tiles;
}

void checkNamesAreUnique (const std::vector<ArtTile>& tiles, juce::StringArray& errors)
{
    // Each tile is compared with every earlier one, so each repeat is reported at its own header.
    // Three tiles with one name give three errors: second against first, third against first,
    // third against second.
    for (size_t a = 0; a < tiles.size(); ++a)
        for (size_t b = 0; b < a; ++b)
            if (tiles[a].name == tiles[b].name)
                errors.add (where (tiles[a].fileName, tiles[a].line) + "tile name '" + tiles[a].name
                            + "' is already used at " + tiles[b].fileName + ":" + juce::String (tiles[b].line));
}

juce::StringArray lint (const ArtTile& tile)
{
    juce::StringArray hints;

    // A tile drawn without an outline has no outline to lose, so it gets no hints.
    if (! tile.outline)
        return hints;

    // One loop walks all four edges: for each n it tests the n-th pixel of the top row, the bottom
    // row, the left column and the right column. The first hit adds one hint and stops, so a tile
    // gets at most one hint.
    for (int n = 0; n < tile.size; ++n)
    {
        auto last = tile.size - 1;

        if (isOpaque (tile, n, 0) || isOpaque (tile, n, last) || isOpaque (tile, 0, n) || isOpaque (tile, last, n))
        {
            hints.add (where (tile.fileName, tile.line) + "tile '" + tile.name
                       + "' touches the border, so its outline is cut off there");
            break;
        }
    }

    return hints;
}

juce::Image render (const ArtTile& tile)
{
    // The image starts fully transparent, so only painted pixels are ever set.
    juce::Image image (juce::Image::ARGB, tile.size, tile.size, true);

    for (int y = 0; y < tile.size; ++y)
    {
        for (int x = 0; x < tile.size; ++x)
        {
            auto symbol = (char) tile.rows[y][x];

            // A transparent pixel becomes outline when any of its four direct neighbours is
            // opaque; diagonal neighbours do not count. Since isOpaque treats pixels outside the
            // tile as transparent, the outline never extends past the tile edge.
            if (symbol != ArtPalette::transparent)
                image.setPixelAt (x, y, ArtPalette::get (symbol));
            else if (tile.outline
                     && (isOpaque (tile, x - 1, y) || isOpaque (tile, x + 1, y) || isOpaque (tile, x, y - 1)
                         || isOpaque (tile, x, y + 1)))
                image.setPixelAt (x, y, juce::Colours::black);
        }
    }

    return image;
}

juce::Image enlarge (const juce::Image& image, int factor)
{
    // Each result pixel copies the source pixel at (x / factor, y / factor). With factor 3, result
    // columns 6, 7 and 8 all take source column 2.
    juce::Image result (juce::Image::ARGB, image.getWidth() * factor, image.getHeight() * factor, true);

    for (int y = 0; y < result.getHeight(); ++y)
        for (int x = 0; x < result.getWidth(); ++x)
            result.setPixelAt (x, y, image.getPixelAt (x / factor, y / factor));

    return result;
}
} // namespace ArtSource
