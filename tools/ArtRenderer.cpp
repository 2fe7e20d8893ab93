/*  ArtRenderer: turns the text pictures in resources/art into the PNGs the game is built with.

    The PNGs are committed, so a build needs no tool run; --check tells whether the committed
    PNGs still match their sources.
*/

#include "ArtFamilies.h"
#include "ArtScreens.h"
#include "ArtSheet.h"
#include "ArtSource.h"
#include "DesktopIcons.h"

#include "resources/Pictures.h"

#include <iostream>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// Printed to standard output for --help, and to standard error after the reason when the arguments
// cannot be parsed.
const char* const usage =
    "Usage: ArtRenderer [--check] [--screens] [--sheet <file.png> [--only <prefix>]...] [--family-sheets <folder>]\n"
    "                   [--desktop-icons <folder>] [<art-folder> [<output-folder>]]\n"
    "\n"
    "Reads every *.txt picture file in <art-folder>, checks it, adds the outlines, draws the\n"
    "full-screen pictures, and writes one PNG per tile into <output-folder>. A PNG whose bytes\n"
    "are already those rendered is left alone, date and all.\n"
    "The folders default to resources/art and resources of the source tree.\n"
    "\n"
    "  --check        write nothing; list every PNG that is missing from <output-folder> or\n"
    "                 differs from what the sources give, and exit with 1 if there is any\n"
    "  --screens      write (or with --check, compare) the title, story and game-over pictures\n"
    "                 too; their lettering comes from the fonts installed, so another machine\n"
    "                 draws them with other pixels, and they are left alone unless asked for\n"
    "  --sheet <file> also write a contact sheet: every tile at 1x and at 2x on every floor, and a\n"
    "                 small map in each level style\n"
    "  --only <prefix> show on the sheet only the tiles whose names start with <prefix>;\n"
    "                 may be given more than once\n"
    "  --family-sheets <folder>\n"
    "                 also write one contact sheet per family into <folder> (terrain, the\n"
    "                 wanderer, overlays, creatures, items, scenery, folder and icon): every kind\n"
    "                 under the name the game shows, at 1x and at 2x on every floor. They show\n"
    "                 the pictures built into this program, so build it again after rendering\n"
    "  --desktop-icons <folder>\n"
    "                 instead of the game's pictures, write only the application icon at the\n"
    "                 sizes desktops use (16 to 256 pixels) into <folder> as icon-<size>.png:\n"
    "                 the 32 x 32 icon of <art-folder> and the small drawings icon_<n> of\n"
    "                 <folder>/*.txt, enlarged by whole pixels (with --check, compare them)\n"
    "  --help         show this\n"
    "\n"
    "The picture format is described in resources/art/README.md.\n";

// The parsed command line. An empty juce::File, the default, means that output was not asked for,
// and main compares each file option with juce::File() to decide. The two folders start in the
// source tree named by VUSKO_SOURCE_DIR and are replaced by the plain arguments.
struct Options
{
    bool check = false;
    bool screens = false;
    bool help = false;
    juce::File sheet;
    juce::StringArray sheetOnly;
    juce::File familySheets;
    juce::File desktopIcons;
    juce::File artFolder { juce::File (VUSKO_SOURCE_DIR).getChildFile ("resources/art") };
    juce::File outputFolder { juce::File (VUSKO_SOURCE_DIR).getChildFile ("resources") };
};

/** Returns an error message, or an empty string if the arguments make sense. */
juce::String parseArguments (const juce::StringArray& args, Options& options)
{
    // Arguments that are not options, taken in order as the art folder and then the output folder.
    juce::StringArray folders;

    for (int i = 0; i < args.size(); ++i)
    {
        // An option that needs a value but comes last fails its size test, reaches the "-" branch
        // and is reported as incomplete; e.g. "ArtRenderer --sheet" gives "unknown or incomplete
        // option '--sheet'". A repeated --sheet or --family-sheets keeps the last file, while
        // every --only adds one more prefix.
        if (args[i] == "--help" || args[i] == "-h")
            options.help = true;
        else if (args[i] == "--check")
            options.check = true;
        else if (args[i] == "--screens")
            options.screens = true;
        else if (args[i] == "--sheet" && i + 1 < args.size())
            options.sheet = juce::File::getCurrentWorkingDirectory().getChildFile (args[++i]);
        else if (args[i] == "--family-sheets" && i + 1 < args.size())
            options.familySheets = juce::File::getCurrentWorkingDirectory().getChildFile (args[++i]);
        else if (args[i] == "--desktop-icons" && i + 1 < args.size())
            options.desktopIcons = juce::File::getCurrentWorkingDirectory().getChildFile (args[++i]);
        else if (args[i] == "--only" && i + 1 < args.size())
            options.sheetOnly.add (args[++i]);
        else if (args[i].startsWith ("-"))
            return "unknown or incomplete option '" + args[i] + "'";
        else
            folders.add (args[i]);
    }

    if (folders.size() > 2)
        return "too many folders";

    // main returns right after the desktop icons are written, before any sheet would be drawn, so
    // asking for both is refused here instead of dropping the sheets without a word.
    if (options.desktopIcons != juce::File() && (options.sheet != juce::File() || options.familySheets != juce::File()))
        return "--desktop-icons writes the icons alone, without sheets";

    // Relative paths are taken from the current directory; an absolute path given to getChildFile
    // stands as it is.
    auto cwd = juce::File::getCurrentWorkingDirectory();

    if (folders.size() > 0)
        options.artFolder = cwd.getChildFile (folders[0]);

    if (folders.size() > 1)
        options.outputFolder = cwd.getChildFile (folders[1]);

    return {};
}

// Encoded in memory so that writePictures can compare the bytes with the file already on disk
// before deciding to write it.
juce::MemoryBlock encodePng (const juce::Image& image)
{
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    return out.getMemoryBlock();
}

/** The family sheets take the game's pictures from the program, which holds the PNGs it was built
    with; sheets of older pictures than the sources would mislead, so they are refused. */
juce::StringArray builtWithOlderPictures (const std::vector<ArtSheet::Picture>& pictures)
{
    // One message per picture that differs, so the user sees every stale picture at once.
    juce::StringArray stale;

    for (auto& p : pictures)
    {
        // The program's built-in copy of the same picture, decoded; no picture under that name
        // leaves it invalid, which counts as stale.
        auto built = Pictures::get ((p.name + ".png").toRawUTF8());
        bool same = built.isValid() && built.getBounds() == p.image.getBounds();

        // Pixels are compared rather than PNG bytes, because the built-in picture comes back
        // decoded; same in both loop conditions stops at the first difference.
        for (int y = 0; same && y < built.getHeight(); ++y)
            for (int x = 0; same && x < built.getWidth(); ++x)
                same = built.getPixelAt (x, y) == p.image.getPixelAt (x, y);

        if (! same)
            stale.add ("the program was built without the current " + p.name
                       + ".png: render the pictures, build ArtRenderer again, then make the family sheets");
    }

    return stale;
}

/** Writes each picture as <name>.png into the folder, only those that changed, so unchanged
    pictures keep their dates; with check, writes nothing and adds every missing or different one
    to stale. Returns false if a file could not be written. */
bool writePictures (const std::vector<ArtSheet::Picture>& pictures, const juce::File& folder, bool check,
                    juce::StringArray& stale, int& written)
{
    for (auto& p : pictures)
    {
        auto file = folder.getChildFile (p.name + ".png");
        auto png = encodePng (p.image);
        juce::MemoryBlock existing;

        // A file that cannot be read counts as different. A file whose bytes already equal the
        // fresh PNG is skipped in both modes, which is what leaves its date alone.
        if (file.existsAsFile() && file.loadFileAsData (existing) && existing == png)
            continue;

        // In check mode every picture is compared, so the list names all of them, and nothing on
        // disk is touched.
        if (check)
        {
            // Missing and differing files are told apart by whether the file exists.
            stale.add ((file.existsAsFile() ? "differs: " : "missing: ") + file.getFullPathName());
            continue;
        }

        // createDirectory also succeeds when the folder is already there. The first failure ends
        // the loop, so later pictures are not tried, and its message goes into stale for main to
        // print.
        if (! folder.createDirectory() || ! file.replaceWithData (png.getData(), png.getSize()))
        {
            stale.add ("cannot write " + file.getFullPathName());
            return false;
        }

        // Counts only files actually replaced, not the ones skipped as unchanged.
        ++written;
    }

    return true;
}

// Exit code 1 means a source, check or write problem; main uses 2 for arguments it cannot parse.
int fail (const juce::StringArray& messages)
{
    for (auto& m : messages)
        std::cerr << m << "\n";

    return 1;
}
} // namespace

// Steps in order: parse the arguments, load and check the sources, then either write the desktop
// icons alone or render tiles and screens, refuse duplicate names, write, and draw the optional
// sheets. Each step returns on its own errors before the next begins.
int main (int argc, char* argv[])
{
    // Fonts and images need JUCE's GUI side set up; no window or display is used.
    juce::ScopedJuceInitialiser_GUI juce;

    // argv[0], the program's own path, is left out.
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    Options options;

    // A parse error wins over --help, so "--help --bogus" prints the usage to standard error and
    // exits with 2.
    if (auto problem = parseArguments (args, options); problem.isNotEmpty())
    {
        std::cerr << "ArtRenderer: " << problem << "\n\n" << usage;
        return 2;
    }

    if (options.help)
    {
        std::cout << usage;
        return 0;
    }

    juce::StringArray errors;
    // Errors from loading end the run before any warning or size check.
    auto tiles = ArtSource::loadFolder (options.artFolder, errors);

    if (! errors.isEmpty())
        return fail (errors);

    // Lint hints are only printed and never change the exit code.
    for (auto& tile : tiles)
        for (auto& hint : ArtSource::lint (tile))
            std::cerr << "warning: " << hint << "\n";

    // Checked before the desktop-icon branch, so a non-standard size in the art folder is refused
    // in every mode.
    for (auto& tile : tiles)
        if (tile.size != ArtTile::standardSize)
            errors.add (tile.fileName + ":" + juce::String (tile.line) + ": the game's pictures are "
                        + juce::String (ArtTile::standardSize) + " x " + juce::String (ArtTile::standardSize)
                        + "; 'size' is for the desktop icon's small drawings");

    if (! errors.isEmpty())
        return fail (errors);

    // The desktop icons need only the icon's drawings, none of the full-screen pictures (whose
    // lettering depends on the fonts installed).
    if (options.desktopIcons != juce::File())
    {
        auto icons = DesktopIcons::render (tiles, options.desktopIcons, errors);

        if (! errors.isEmpty())
            return fail (errors);

        juce::StringArray stale;
        int written = 0;

        // Here a mismatch under --check ends the run at once, as does a failed write; both print
        // the stale list and exit with 1.
        if (! writePictures (icons, options.desktopIcons, options.check, stale, written) || ! stale.isEmpty())
            return fail (stale);

        std::cout << icons.size() << " desktop icons"
                  << (options.check ? " match their drawings"
                                    : ", " + std::to_string (written) + " written to "
                                          + options.desktopIcons.getFullPathName().toStdString())
                  << "\n";
        return 0;
    }

    std::vector<ArtSheet::Picture> pictures;

    for (auto& tile : tiles)
    {
        // An enlarged copy goes right after its tile; pictures.back() is that tile's picture,
        // pushed on the line before.
        pictures.push_back ({ tile.name, ArtSource::render (tile) });

        if (tile.enlargedFactor > 0)
            pictures.push_back ({ tile.enlargedName, ArtSource::enlarge (pictures.back().image, tile.enlargedFactor) });
    }

    // The full-screen pictures are drawn even when they are not written, so that a tile cannot
    // take one of their names unnoticed.
    auto tilesOnly = pictures.size();

    // The screens add their own errors to the same list, which is only checked after the
    // duplicate-name test.
    for (auto& screen : ArtScreens::render (errors))
        pictures.push_back ({ screen.name, screen.image });

    // Every pair is compared, so a name used three times gives three messages (pairs 1-0, 2-0 and
    // 2-1).
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = 0; b < a; ++b)
            if (pictures[a].name == pictures[b].name)
                errors.add ("the name '" + pictures[a].name
                            + "' is used twice (by a tile, an enlarged tile or a full-screen picture)");

    if (! errors.isEmpty())
        return fail (errors);

    juce::StringArray stale;
    int written = 0;

    // A copy, so the contact sheet and the family check below still see every picture, screens
    // included.
    auto toWrite = pictures;

    // The screens were appended after all the tiles, so cutting back to tilesOnly drops exactly
    // them.
    if (! options.screens)
        toWrite.resize (tilesOnly);

    // Under --check this returns true and keeps the stale list for the end, so the sheets below
    // are still drawn before any mismatch is reported.
    if (! writePictures (toWrite, options.outputFolder, options.check, stale, written))
        return fail (stale);

    if (options.sheet != juce::File())
    {
        // A FileOutputStream on an existing file writes at its end, so the position is reset and
        // the rest truncated to replace the old sheet. The sheet is written under --check too.
        juce::FileOutputStream out (options.sheet);

        if (! out.openedOk() || ! out.setPosition (0) || ! out.truncate().wasOk()
            || ! juce::PNGImageFormat().writeImageToStream (ArtSheet::render (pictures, options.sheetOnly), out))
            return fail ({ "cannot write " + options.sheet.getFullPathName() });
    }

    if (options.familySheets != juce::File())
    {
        // Every rendered picture is checked, screens included, whether or not --screens was given.
        auto problems = builtWithOlderPictures (pictures);

        // The family sheets are written only when every built-in picture matches its source.
        if (problems.isEmpty())
            problems = ArtFamilies::writeSheets (options.familySheets);

        if (! problems.isEmpty())
            return fail (problems);
    }

    if (options.check)
    {
        if (! stale.isEmpty())
            return fail (stale);

        // The count is that of toWrite, so the screens are counted only with --screens.
        std::cout << toWrite.size() << " pictures match their sources\n";
        return 0;
    }

    std::cout << toWrite.size() << " pictures, " << written << " written to " << options.outputFolder.getFullPathName()
              << "\n";
    return 0;
}
