// VuskoReplay: plays a script of commands through the real game component without a window,
// printing what the message line shows after each command, and optionally saving the frames.
// Run with --help for the usage.

#include "app/CommandTable.h"
#include "app/GameRecorder.h"
#include "app/GameRecording.h"
#include "app/MainPanel.h"
#include "app/QuilletLAF.h"
#include "app/RecordingPlayer.h"
#include "app/ScaledGameView.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "harness/ScriptedOverlayRunner.h"
#include "tools/ReplayWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace
{
// The text printed for --help or -h, after which run returns 0 without doing anything else. It is
// also the only description of the script language and the output format.
const char* const usageText = R"(VuskoReplay - plays a script of Vusko commands without a window.

Usage:
  VuskoReplay [options] [--commands FILE | COMMAND...]

Options:
  --seed N          Seeds the game's random source before the game is built (default 1).
                    The same seed and script always replay the same game.
  --name NAME       The name typed at name entry (default "Bob"); a "name" line in the
                    script overrides it for one name entry.
  --commands FILE   Reads the script from FILE, one entry a line ("-" reads standard input).
                    Without it, every remaining argument is one entry.
  --png FILE        Saves the final 800 x 600 frame as a PNG.
  --frames DIR      Saves every frame as DIR/frame-0000.png (the start), frame-0001.png, ...
  --window WxH      With --recording: the game's last frame as a window of that size shows
                    it (e.g. 3840x2160 full screen), for --window-png and --enlarged-png.
  --window-png FILE Saves that window's picture: the game's pictures enlarged, its texts set
                    at the size they are shown.
  --enlarged-png FILE
                    Saves the last 800 x 600 frame enlarged as a whole into that window, as
                    the game enlarges its pictures.
  --status          Adds the wanderer's turn, health and level to every printed line.
  --recording FILE  Plays a game recorded by the game (a ".recording" file from the records
                    folder of the game's folder) instead of a script: the same seed, clock,
                    keys, commands, answers, ticks and paints. The output is the same as a
                    script's; at the end the replay says whether the game ended as recorded.
  --watch           With --recording: shows the replay in a window, as the game's hall of
                    past games does. Space pauses, + and - change the speed, Right plays
                    one command, Down plays on to the next level, q stops: before the end
                    without playing the rest or printing the summary, at the end closing
                    the window before the summary.
  --speed N         With --watch: commands a second (default 4).
  --home DIR        Runs the game with HOME=DIR and keeps what it writes there. Without it,
                    the game's folder ($HOME/.config/.Vusko: key mappings, high score, level
                    and bones files) goes into a fresh temporary HOME that is deleted at the
                    end, so your own high score and levels are never touched.
  --help            Shows this text.

Script entries:
  Move Left         A command by its short name, as in the key setup (any letter case):
                    Move Down, Move Up, Move Left, Move Right, Move Down and Left,
                    Move Down and Right, Move Up and Left, Move Up and Right, Rest,
                    Go Upstairs, Go Downstairs, Pick up, Apply, Wield, Drop, Dance, Look,
                    Zap, Thing, Show Inventory, Show Next Message, Show Previous Message, Quit.
  4                 A command by its number (1 to 23; other numbers are ignored by the game).
  choose KEY        Answers the next rucksack overlay with a key: a letter "a" to "n"
                    chooses that row, "space" turns the page (the overlay stays open for
                    the next answer), "escape" or any other key closes it. A rucksack with
                    no answer waiting gets escape. A key that is no row letter chooses
                    nothing.
  name TEXT         The name typed at the next name entry (TEXT may be empty).
  # ...             A comment; blank lines are skipped too.
  Answers written just after a command are given to that command's overlays; answers
  written earlier wait for the next overlay of their kind. The achievements and the key
  editor close at once.

The game starts on the title screen, as it does in a window: "Show Next Message" there opens
name entry and then the story page, a second "Show Next Message" starts the game.

Output (standard output):
  One line per command, after the command has run and one frame has been painted (the game
  paints once per key press):
      <command> -> <message line>
  The message line is what the status panel shows in that frame: the next waiting message,
  with " --more--" while more wait, or nothing. A message shown by the first frame, before
  any command, is printed as "(start) -> <message line>" (always with --status). After the
  script, the final state:
      Bob the wanderer
      Turn: 3  Health: 4 (4)  Level: 1  Mode: play  Messages waiting: 0
  "Quit" ends the replay: the commands after it are not run. Mode is one of title, story,
  play, game over, quit. Warnings and errors go to standard
  error.

Exit status: 0 when the script ran (whatever happened in the game), 1 when a frame could not
be saved, 2 for a bad option, an unknown command or a recording that cannot be read, 3 when a
recording does not replay as recorded: it stops without its end (the game crashed or was
killed), ends in another state than the recorded one, or does not fit the game.

Example:
  VuskoReplay --seed 7 --name Alice --png end.png \
      "Show Next Message" "Show Next Message" "Move Left" Rest "Show Inventory" Apply "choose a" 1
)";

// One parsed script entry. It is either a command to perform, or an answer (a key or a name) that
// run queues on the overlay runner instead of performing.
struct Step
{
    enum Kind
    {
        // command uses commandId; chooseKey uses text and key; enterName uses text only.
        command,
        chooseKey,
        enterName
    };

    Kind kind = command;
    // Stays 0 for answers. It is also 0 for a literal "0" entry, which parseStep lets through as a
    // command like any other number.
    int commandId = 0;
    // For chooseKey, the word after "choose" as written. For enterName, the name, which may be
    // empty.
    juce::String text;
    // Set only for chooseKey, from ScriptedOverlayRunner::keyForWord. An invalid key makes
    // parseStep refuse the entry.
    juce::KeyPress key;
};

// The label in front of each output line. It is the short name from the command table, or the id
// as plain digits when no row has it, so an unknown 99 prints as "99".
juce::String nameOfCommand (int id)
{
    if (auto* row = CommandTable::find (id))
        return row->shortName;

    return juce::String (id);
}

// Turns one command entry into an id. A signed whole number is taken as it is; otherwise the short
// names are searched with letter case ignored; 0 means neither matched.
int commandIdForText (const juce::String& text)
{
    auto trimmed = text.trim();

    if (trimmed.isEmpty())
        return 0;

    // The sign is dropped only for the digit test; getIntValue below reads the whole trimmed text,
    // so "-3" becomes -3. A lone "-" leaves nothing to test, falls through to the name search,
    // finds no row and gives 0.
    auto digits = trimmed.startsWithChar ('-') || trimmed.startsWithChar ('+') ? trimmed.substring (1) : trimmed;

    if (digits.isNotEmpty() && digits.containsOnly ("0123456789"))
        return trimmed.getIntValue();

    // The short names are written with capitals in the game; a script may be less careful.
    for (auto& row : CommandTable::rows())
        if (trimmed.equalsIgnoreCase (row.shortName))
            return row.id;

    // parseStep reads 0 as "no command" unless the text was "0" itself.
    return 0;
}

/** Reads one script entry; returns an error text when it is not one. */
juce::String parseStep (const juce::String& line, Step& step)
{
    // The prefixes are tested on the trimmed text with case ignored, so "Choose a" and "  NAME
    // Ann" both count. After trimming, a bare "choose" or "name" has lost any trailing blank,
    // which is why the equality test is needed too.
    auto trimmed = line.trim();

    if (trimmed.startsWithIgnoreCase ("choose ") || trimmed.equalsIgnoreCase ("choose"))
    {
        // 6 is the length of "choose". A bare "choose" leaves an empty word, which still has to
        // give a valid key or the entry is refused.
        auto word = trimmed.substring (6).trim();
        step.kind = Step::chooseKey;
        step.text = word;
        step.key = ScriptedOverlayRunner::keyForWord (word);

        if (! step.key.isValid())
            return "\"" + trimmed + "\": choose takes one key: a letter, space or escape";

        return {};
    }

    if (trimmed.startsWithIgnoreCase ("name ") || trimmed.equalsIgnoreCase ("name"))
    {
        // For the text, 4 is the length of "name", cut from the line with only its leading blanks
        // removed. "name  Ann Lee " gives "Ann Lee", and a bare "name" gives an empty name, which
        // is accepted.
        step.kind = Step::enterName;
        // The rest of the line as written, so that names with blanks inside survive.
        step.text = line.trimStart().substring (4).trim();
        return {};
    }

    // Whatever does not start with choose or name must be a command.
    step.kind = Step::command;
    step.commandId = commandIdForText (trimmed);

    // "0" is a number like any other; only text that is no command at all is refused.
    if (step.commandId == 0 && trimmed != "0")
        return "\"" + trimmed + "\" is no command (see --help for the names)";

    // An empty error text means the entry is good; both the check pass in run and StepReader rely
    // on this.
    return {};
}

// Blank lines and lines whose first non-blank character is # are no entries. ScriptSource::next
// drops them in the check pass and in the replay alike, so line numbers stay the file's own.
bool isSkipped (const juce::String& line)
{
    auto trimmed = line.trim();
    return trimmed.isEmpty() || trimmed.startsWithChar ('#');
}

/** The script's entries, one at a time: from the command line's arguments, or read from a file
    line by line as they are needed, so that a long script is never held whole. */
class ScriptSource
{
public:
    // Each argument is one line. A blank argument is skipped just as a blank file line is.
    explicit ScriptSource (const juce::StringArray& arguments) : lines (arguments) {}
    // Nothing is opened here. The stream stays null until rewind succeeds, so next gives no
    // entries from a file that was never rewound.
    explicit ScriptSource (const juce::File& scriptFile) : file (scriptFile), fromFile (true) {}

    /** Goes back to the first entry; false when the file cannot be read. */
    bool rewind()
    {
        // Counts every line read, skipped ones included, so an error can name the line as the file
        // shows it.
        lineNumber = 0;

        if (! fromFile)
            return true;

        // The old stream is dropped first, so each pass reads the file again from its first byte.
        stream.reset();
        auto fileStream = std::make_unique<juce::FileInputStream> (file);

        if (! fileStream->openedOk())
            return false;

        // The buffered stream takes ownership of the file stream (the final true) and reads it in
        // pieces of 1 << 16 = 65536 bytes. This is what keeps a long script from being held whole.
        stream = std::make_unique<juce::BufferedInputStream> (fileStream.release(), 1 << 16, true);
        return true;
    }

    /** The next line that is an entry, with its line number; false after the last. */
    bool next (juce::String& line, int& number)
    {
        // readLine has already counted past the line it returns, so the number given out is
        // 1-based: the file's first line is number 1.
        while (readLine (line))
        {
            if (! isSkipped (line))
            {
                number = lineNumber;
                return true;
            }
        }

        return false;
    }

private:
    // Gives the next raw line, blank or not, and counts it.
    bool readLine (juce::String& line)
    {
        if (! fromFile)
        {
            // For arguments, lineNumber doubles as the index of the next one.
            if (lineNumber >= lines.size())
                return false;

            line = lines[lineNumber++];
            return true;
        }

        // A null stream means rewind was never called or failed; both read as an empty script.
        if (stream == nullptr || stream->isExhausted())
            return false;

        // readNextLine leaves the line ending out of the returned text.
        line = stream->readNextLine();

        // A byte order mark at the start of the file is no part of the first entry.
        if (lineNumber++ == 0 && line.startsWithChar (juce::juce_wchar (0xfeff)))
            line = line.substring (1);

        // The line may still be blank or a comment; next decides that.
        return true;
    }

    juce::StringArray lines;
    juce::File file;
    // Chooses which of the two sources readLine uses: lines for arguments, stream for a file.
    bool fromFile = false;
    std::unique_ptr<juce::InputStream> stream;
    // Lines read since the last rewind.
    int lineNumber = 0;
};

/** The entries of a script as steps, one step read ahead. */
class StepReader
{
public:
    // The first step is read at once, so hasStep and peek already answer before any take.
    explicit StepReader (ScriptSource& scriptSource) : source (scriptSource) { advance(); }

    bool hasStep() const { return ready; }
    // Lets run collect the answers written after a command before it performs that command.
    const Step& peek() const { return step; }

    // Hands out the current step and reads the next one, so the step after it can already be
    // peeked.
    Step take()
    {
        auto taken = step;
        advance();
        return taken;
    }

private:
    // The step is reset first, so a key or text from the previous entry never carries into this
    // one.
    void advance()
    {
        juce::String line;
        int number = 0;
        step = {};
        // False once the source has no entries left; hasStep then stays false.
        ready = source.next (line, number);

        // The script was checked whole before the game started; this reads it again.
        if (ready)
            parseStep (line, step);
    }

    // Not owned: the source must outlive the reader and must have been rewound before the reader
    // is built.
    ScriptSource& source;
    Step step;
    bool ready = false;
};

// The text used by --status and by the final summary, for example "Turn: 3  Health: 4 (4)  Level:
// 1".
juce::String statusOf (MainPanel& panel)
{
    auto& engine = panel.getEngine();
    auto& player = engine.player;
    return "Turn: " + juce::String (player.turns) + "  Health: " + juce::String (player.health) + " ("
           + juce::String (player.maxHealth) + ")" + "  Level: " + juce::String (engine.levelNumber);
}

// Used for every PNG the tool writes. It makes the folder if needed and removes any old file
// first, because a JUCE FileOutputStream on an existing file writes at its end.
bool savePng (const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();

    juce::FileOutputStream out (file);

    if (! out.openedOk())
        return false;

    juce::PNGImageFormat png;
    // Success needs both the encoder and the stream to report no error.
    return png.writeImageToStream (image, out) && out.getStatus().wasOk();
}

/** The window asked for with --window, and what to save of the last frame shown in it. */
struct WindowPictures
{
    // A width of 0 means --window was not given. run refuses a width without a file to save, and
    // either file without a width.
    int width = 0, height = 0;
    juce::String windowPng, enlargedPng;
};

// Shared state: filled by run's option loop, then read by playRecording and saveWindowPictures.
WindowPictures windowPictures;

/** The 800 x 600 picture enlarged as the game enlarges its pictures, into the game's area of a
    window, black around it. */
juce::Image enlargedIntoWindow (const juce::Image& frame, int width, int height)
{
    // The whole window starts black; only the game's area is written over, so the margins stay
    // black.
    juce::Image window (juce::Image::ARGB, width, height, true);
    juce::Graphics (window).fillAll (juce::Colours::black);
    // The same placement the game's scaled view uses for a window of this size.
    auto area = ScaledGameView::gameAreaFor (width, height);
    FrameScaler scaler;
    // The scaler is given the source size and the target size before it scales anything.
    scaler.setSizes (frame.getWidth(), frame.getHeight(), area.getWidth(), area.getHeight());
    // Both bitmaps are ARGB, so the scaler reads and writes the same pixel layout.
    const auto source = frame.convertedToFormat (juce::Image::ARGB);
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData out (window, juce::Image::BitmapData::readWrite);
    // Writes the enlarged picture into the area's rectangle, placed at the area's position in the
    // window.
    scaler.scale (in, out, { area.getWidth(), area.getHeight() }, area.getPosition());
    return window;
}

/** Saves what --window-png and --enlarged-png ask for. The game paints once more, its texts
    apart, and they are drawn at the window's scale over its enlarged pictures. */
bool saveWindowPictures (MainPanel& panel, const juce::Image& frame)
{
    // windowPictures must already hold a width above 0; only playRecording calls this, and only
    // then.
    auto& wanted = windowPictures;
    auto cwd = juce::File::getCurrentWorkingDirectory();

    // The enlarged picture is the last frame scaled as a whole, texts included. If it cannot be
    // saved, the window picture is not attempted.
    if (wanted.enlargedPng.isNotEmpty()
        && ! savePng (enlargedIntoWindow (frame, wanted.width, wanted.height), cwd.getChildFile (wanted.enlargedPng)))
        return false;

    if (wanted.windowPng.isEmpty())
        return true;

    // A fresh transparent 800 x 600 canvas for the pictures alone.
    juce::Image pictures (juce::Image::ARGB, 800, 600, true);
    // With texts apart, the paint leaves the texts out, so they are not blown up with the
    // pictures. The setting is turned off right after, so any later paint is whole again.
    panel.setTextsApart (true);
    {
        juce::Graphics g (pictures);
        panel.paint (g);
    }
    panel.setTextsApart (false);

    // The pictures are enlarged exactly as for --enlarged-png; the texts go on top afterwards.
    auto window = enlargedIntoWindow (pictures, wanted.width, wanted.height);
    auto area = ScaledGameView::gameAreaFor (wanted.width, wanted.height);
    {
        juce::Graphics g (window);
        // The origin moves to the game's area, and one factor, the area's width over 800, scales
        // both axes. An area 1600 wide gives 2.0, so texts laid out for 800 x 600 land over the
        // enlarged pictures at their shown size.
        g.setOrigin (area.getPosition());
        g.addTransform (juce::AffineTransform::scale ((float) area.getWidth() / 800.0f));
        panel.paintTexts (g);
    }

    return savePng (window, cwd.getChildFile (wanted.windowPng));
}

/** The HOME the game runs with: a fresh temporary folder unless one was asked for. Set before
    anything of JUCE's reads it, since "~" is looked up on every use. */
class HomeFolder
{
public:
    // A requested folder is made if missing and is kept. Without one, mkdtemp makes a fresh
    // folder, which is marked for deletion. Either way HOME is then set to it.
    bool set (const std::string& requested)
    {
        if (! requested.empty())
        {
            path = requested;
            juce::File (juce::String (path)).createDirectory();
        }
        else
        {
            const char* tmp = std::getenv ("TMPDIR");
            // TMPDIR is used when it is set and non-empty, otherwise /tmp; mkdtemp replaces the
            // six X's with characters that make the name unique.
            std::string pattern = std::string (tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/vusko-replay-XXXXXX";
            // mkdtemp rewrites its template in place, so it gets its own writable, NUL-terminated
            // buffer rather than the string's c_str.
            std::vector<char> buffer (pattern.begin(), pattern.end());
            buffer.push_back (0);

            if (mkdtemp (buffer.data()) == nullptr)
                return false;

            path = buffer.data();
            // Only a folder made here is ever deleted; a --home folder is left with what the game
            // wrote.
            temporary = true;
        }

        // The overwrite flag 1 replaces any HOME already set.
        return setenv ("HOME", path.c_str(), 1) == 0;
    }

    // Both callers declare this before their JUCE session, so it is destroyed after it, when the
    // game is already gone.
    ~HomeFolder()
    {
        if (temporary)
            juce::File (juce::String (path)).deleteRecursively();
    }

private:
    std::string path;
    bool temporary = false;
};

// Every bad option or bad script entry ends through here with exit status 2.
int usageError (const juce::String& text)
{
    std::cerr << "VuskoReplay: " << text << "\n(VuskoReplay --help shows the usage)" << std::endl;
    return 2;
}

/** Plays a recorded game: the output of a script's replay, then whether it ended as recorded. */
int playRecording (const juce::String& path, const std::string& homePath, const juce::String& pngPath,
                   const juce::String& framesPath, bool showStatus, bool watch, double speed)
{
    GameRecording recording;
    juce::String error;

    // The path is taken relative to the current folder. An unreadable recording gives status 2
    // with the reader's error text.
    if (! GameRecording::read (juce::File::getCurrentWorkingDirectory().getChildFile (path), recording, error))
    {
        std::cerr << "VuskoReplay: " << path << ": " << error << std::endl;
        return 2;
    }

    // HOME has to be set before the JUCE session below starts.
    HomeFolder home;

    if (! home.set (homePath))
    {
        std::cerr << "VuskoReplay: cannot make a temporary HOME" << std::endl;
        return 1;
    }

    // The framework takes a program with a window for a standalone application only when it has
    // an application factory; only then does it keep X's harmless errors (a missing window
    // manager's atoms, on a bare X server) from ending the program. No application is made.
    if (watch)
        juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };

    juce::ScopedJuceInitialiser_GUI juceSession;
    // The look-and-feel lives on the stack, so the default is set back to nullptr before it is
    // destroyed, on every return after this.
    QuilletLAF lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    int result = 0;

    {
        // The player, the panel and the command manager live in this block, so all three are gone
        // before the default look-and-feel is cleared.
        RecordingPlayer player (recording);

        // When the player cannot prepare, its problems are printed joined by "; " and the status
        // is 1.
        if (! player.prepare())
        {
            std::cerr << "VuskoReplay: " << player.getProblems().joinIntoString ("; ") << std::endl;
            juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
            return 1;
        }

        MainPanel panel;
        juce::ApplicationCommandManager commands;
        // The panel's commands are registered with a manager using the default key mappings before
        // the player is attached to the panel and that manager.
        commands.registerAllCommandsForTarget (&panel);
        commands.getKeyMappings()->resetToDefaultMappings();
        panel.setCommandManager (&commands);
        player.attach (panel, &commands);

        // Each command is printed with the message line of the first frame painted after it.
        juce::String waiting ("(start)");
        // Numbers the --frames files. The first frame is frame-0000.png, padded to four digits.
        int frameNumber = 0;

        // Prints the label still waiting with the message line as it is now, then clears the
        // label, so each command is printed once. The "(start)" line appears only when a message
        // shows or --status is on, as in a script's replay.
        auto printWaiting = [&]
        {
            auto line = waiting + " -> " + (panel.hasQuit() ? juce::String() : panel.getMessageLine());

            if (showStatus)
                line << "  [" << statusOf (panel) << "]";

            if (waiting != "(start)" || panel.getMessageLine().isNotEmpty() || showStatus)
                std::cout << line.trimEnd() << "\n";

            waiting = {};
        };

        // Runs for each painted frame. It saves the frame if --frames asks, then prints the
        // waiting command with this frame's message line. A frame-writing failure sets result to 1
        // but does not stop the replay.
        player.onFrame = [&]
        {
            if (framesPath.isNotEmpty())
            {
                auto file = juce::File::getCurrentWorkingDirectory()
                                .getChildFile (framesPath)
                                .getChildFile ("frame-" + juce::String (frameNumber).paddedLeft ('0', 4) + ".png");

                if (! savePng (player.getFrame(), file))
                {
                    std::cerr << "VuskoReplay: cannot write " << file.getFullPathName() << std::endl;
                    result = 1;
                }
            }

            ++frameNumber;

            if (waiting.isNotEmpty())
                printWaiting();
        };

        // A command that no frame followed gets its line printed here, before the new command's
        // name takes its place.
        player.onCommand = [&] (int id)
        {
            if (waiting.isNotEmpty())
                printWaiting();

            waiting = nameOfCommand (id);
        };

        // Stopped before the end, the watcher has seen what it wanted: the rest is not played.
        if (watch && ! ReplayWindow (player, speed).runUntilStopped())
        {
            // The summary and the verdict are skipped, so the status only reflects frame saving: 0
            // or 1.
            std::cout << "Stopped at command " << player.getCommandsPlayed() << " of "
                      << player.getCommandsInRecording() << "." << std::endl;
            panel.setOverlayRunner (nullptr);
            juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
            return result;
        }

        // Whatever the window did not show is played at once: the verdict needs the whole game.
        while (player.step())
        {
        }

        // The last command, if no frame followed it, is printed now. A "(start)" that never got a
        // frame is not printed.
        if (waiting.isNotEmpty() && waiting != "(start)")
            printWaiting();

        // The same summary lines as a script's replay prints.
        std::cout << (panel.getEngine().player.name + " " + panel.getEngine().player.title).trim() << "\n"
                  << statusOf (panel) << "  Mode: " << GameRecorder::modeOf (panel)
                  << "  Messages waiting: " << MessageLog::getInstance().pendingCount() << std::endl;

        if (pngPath.isNotEmpty()
            && ! savePng (player.getFrame(), juce::File::getCurrentWorkingDirectory().getChildFile (pngPath)))
        {
            std::cerr << "VuskoReplay: cannot write " << pngPath << std::endl;
            result = 1;
        }

        // The state is taken before saveWindowPictures paints the panel once more.
        auto state = GameRecorder::stateOf (panel);

        if (windowPictures.width > 0 && ! saveWindowPictures (panel, player.getFrame()))
        {
            std::cerr << "VuskoReplay: cannot write the window's pictures" << std::endl;
            result = 1;
        }

        for (auto& problem : player.getProblems())
            std::cerr << "VuskoReplay: the recording does not fit the game: " << problem << std::endl;

        // An unfinished recording is reported instead of the state comparison; a finished one is
        // compared with its recorded end state.
        if (! recording.ended)
            std::cerr
                << "VuskoReplay: the recording stops without its end: the game crashed or was killed after command "
                << player.getCommandsPlayed() << ", and was replayed up to there" << std::endl;
        else if (state != recording.endState)
            std::cerr << "VuskoReplay: the replay ends in another state than the recorded game:\n  recorded: "
                      << recording.endState << "\n  replayed: " << state << std::endl;

        // jmax lets 3 win over a 1 from a failed save: result 1 becomes 3. The "ends as recorded"
        // line is printed only when the recording ended, the states match and the player reported
        // no problems.
        if (! recording.ended || state != recording.endState || ! player.getProblems().isEmpty())
            result = juce::jmax (result, 3);
        else
            std::cout << "The replay ends as the recorded game did." << std::endl;

        panel.setOverlayRunner (nullptr);
    }

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return result;
}

int run (int argc, char* argv[])
{
    // Defaults when the options are not given, matching the usage text: seed 1, name "Bob", 4
    // commands a second.
    long long seed = 1;
    juce::String defaultName ("Bob");
    juce::String pngPath, framesPath, commandsPath;
    std::string homePath;
    bool showStatus = false;
    juce::StringArray lines;
    juce::String recordingPath;
    bool watch = false;
    double speed = 4.0;

    for (int i = 1; i < argc; ++i)
    {
        // Braces: with parentheses clang reads this line as the declaration of a function.
        juce::String arg { juce::CharPointer_UTF8 (argv[i]) };

        // Takes the next argument as this option's value and moves i past it. It returns false
        // when none is left, so a trailing "--png" is a usage error.
        auto needsValue = [&] (juce::String& value)
        {
            if (i + 1 >= argc)
                return false;

            value = juce::String (juce::CharPointer_UTF8 (argv[++i]));
            return true;
        };

        juce::String value;

        if (arg == "--help" || arg == "-h")
        {
            std::cout << usageText;
            return 0;
        }
        else if (arg == "--seed")
        {
            if (! needsValue (value))
                return usageError ("--seed needs a number");

            // Only a leading minus is allowed, so "-5" passes while "+5" and "5x" are refused.
            auto digits = value.trim();

            if (digits.startsWithChar ('-'))
                digits = digits.substring (1);

            if (digits.isEmpty() || ! digits.containsOnly ("0123456789"))
                return usageError ("--seed needs a whole number, not \"" + value + "\"");

            seed = value.trim().getLargeIntValue();
        }
        else if (arg == "--name")
        {
            if (! needsValue (defaultName))
                return usageError ("--name needs a name");
        }
        else if (arg == "--png")
        {
            if (! needsValue (pngPath))
                return usageError ("--png needs a file");
        }
        else if (arg == "--frames")
        {
            if (! needsValue (framesPath))
                return usageError ("--frames needs a folder");
        }
        else if (arg == "--commands")
        {
            if (! needsValue (commandsPath))
                return usageError ("--commands needs a file");
        }
        else if (arg == "--home")
        {
            if (! needsValue (value))
                return usageError ("--home needs a folder");

            homePath = value.toStdString();
        }
        else if (arg == "--window")
        {
            if (! needsValue (value))
                return usageError ("--window needs a size like 3840x2160");

            // At most 8192 x 8192, so the pictures always fit in memory.
            const auto width = value.upToFirstOccurrenceOf ("x", false, false);
            // "3840x2160" gives 3840 and 2160. "3840" with no x gives itself as the width and an
            // empty height, which isSide refuses.
            const auto height = value.fromFirstOccurrenceOf ("x", false, false);
            // At most four digits keeps getIntValue far from overflow. "0" passes isSide, but then
            // fails the check against 1.
            auto isSide = [] (const juce::String& side)
            { return side.length() >= 1 && side.length() <= 4 && side.containsOnly ("0123456789"); };

            if (! isSide (width) || ! isSide (height) || width.getIntValue() < 1 || height.getIntValue() < 1
                || width.getIntValue() > 8192 || height.getIntValue() > 8192)
                return usageError ("--window needs a size like 3840x2160");

            windowPictures.width = width.getIntValue();
            windowPictures.height = height.getIntValue();
        }
        else if (arg == "--window-png")
        {
            if (! needsValue (windowPictures.windowPng))
                return usageError ("--window-png needs a file");
        }
        else if (arg == "--enlarged-png")
        {
            if (! needsValue (windowPictures.enlargedPng))
                return usageError ("--enlarged-png needs a file");
        }
        else if (arg == "--status")
        {
            showStatus = true;
        }
        else if (arg == "--recording")
        {
            if (! needsValue (recordingPath))
                return usageError ("--recording needs a file");
        }
        else if (arg == "--watch")
        {
            watch = true;
        }
        else if (arg == "--speed")
        {
            // Only digits and dots are allowed, so "-1" and "1e3" are refused, and "0" fails the
            // positive check.
            if (! needsValue (value) || value.getDoubleValue() <= 0.0 || ! value.trim().containsOnly ("0123456789."))
                return usageError ("--speed needs a number of commands a second, like 4 or 0.5");

            speed = value.getDoubleValue();
        }
        else if (arg == "--")
        {
            // Every argument after "--" is an entry, even one starting with "--".
            for (++i; i < argc; ++i)
                lines.add (juce::String (juce::CharPointer_UTF8 (argv[i])));
        }
        else if (arg.startsWith ("--"))
        {
            // Only double-dash words are options. "-x" becomes a script entry and is then refused
            // as no command.
            return usageError ("unknown option " + arg);
        }
        else
        {
            // A plain argument is one script entry.
            lines.add (arg);
        }
    }

    // The test runs both ways: a --window without a file to save is refused, and so is a file
    // without --window.
    if ((windowPictures.windowPng.isNotEmpty() || windowPictures.enlargedPng.isNotEmpty())
        != (windowPictures.width > 0))
        return usageError ("--window goes with --window-png or --enlarged-png, and they with it");

    // --window only makes sense with a recording, so the check happens before the recording
    // branch.
    if (windowPictures.width > 0 && recordingPath.isEmpty())
        return usageError ("--window shows a recording's last frame: give it one with --recording FILE");

    // A recording takes the whole run: the script options are refused with it, and its own
    // function gives the exit status.
    if (recordingPath.isNotEmpty())
    {
        if (commandsPath.isNotEmpty() || ! lines.isEmpty())
            return usageError ("a recording brings its own commands: give no script with it");

        return playRecording (recordingPath, homePath, pngPath, framesPath, showStatus, watch, speed);
    }

    if (watch)
        return usageError ("--watch shows a recording: give it one with --recording FILE");

    std::unique_ptr<ScriptSource> script;
    // Declared here so the copied standard input outlives the ScriptSource reading it. A JUCE
    // TemporaryFile deletes its file when destroyed, so the copy goes away when run returns.
    juce::TemporaryFile standardInput;

    if (commandsPath.isNotEmpty())
    {
        if (! lines.isEmpty())
            return usageError ("give the commands either with --commands or as arguments, not both");

        auto file = juce::File::getCurrentWorkingDirectory().getChildFile (commandsPath);

        // Standard input is kept in a temporary file, since the script is read twice.
        if (commandsPath == "-")
        {
            // Each line read from standard input is written back with a plain "\n" ending.
            file = standardInput.getFile();
            juce::FileOutputStream out (file);
            std::string line;

            while (out.openedOk() && std::getline (std::cin, line))
                out << juce::String (juce::CharPointer_UTF8 (line.c_str())) << "\n";

            out.flush();

            // Failure to open or write the copy is reported as a usage error, status 2.
            if (! out.openedOk() || out.getStatus().failed())
                return usageError ("cannot keep the script from standard input in " + file.getFullPathName());
        }
        else if (! file.existsAsFile())
        {
            // A missing file is refused before anything else runs.
            return usageError ("cannot read the script " + commandsPath);
        }

        // Reads a file script from this file, or from the copy of standard input.
        script = std::make_unique<ScriptSource> (file);
    }
    else
    {
        // Without --commands, the collected arguments are the script.
        script = std::make_unique<ScriptSource> (lines);
    }

    // The whole script is checked before the game starts, so a typo never leaves half a replay.
    if (! script->rewind())
        return usageError ("cannot read the script " + commandsPath);

    {
        juce::String line;
        int lineNumber = 0;

        // Each error is prefixed with file and line only for a file script, for example
        // "moves.txt:4: ...". Argument entries have no line number.
        while (script->next (line, lineNumber))
        {
            Step step;
            auto error = parseStep (line, step);

            if (error.isNotEmpty())
                return usageError (
                    (commandsPath.isNotEmpty() ? commandsPath + ":" + juce::String (lineNumber) + ": " : juce::String())
                    + error);
        }
    }

    // The second rewind starts the replay from the first entry again, after the check pass has
    // read it through.
    if (! script->rewind())
        return usageError ("cannot read the script " + commandsPath);

    // HOME is set only after the script has passed its check, so a bad script never leaves a
    // temporary folder behind.
    HomeFolder home;

    if (! home.set (homePath))
    {
        std::cerr << "VuskoReplay: cannot make a temporary HOME" << std::endl;
        return 1;
    }

    juce::ScopedJuceInitialiser_GUI juceSession;

    // The game's own look, as its window installs it; only the overlays' widgets would show it.
    QuilletLAF lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    // The random source is seeded before the game is built: building it draws the first map.
    GameRandom::setSeed (seed);

    // 0 unless a frame or the final PNG could not be written.
    int result = 0;

    {
        // Holds the queued keys and names for the overlays; the --name text is given to it as the
        // default name.
        ScriptedOverlayRunner runner (defaultName);
        MainPanel panel;
        panel.setOverlayRunner (&runner);

        // The frame has the panel's size, so it is made after the panel. It is painted over for
        // every frame and saved for --png.
        juce::Image frame (juce::Image::ARGB, panel.getWidth(), panel.getHeight(), true);
        int frameNumber = 0;

        // Paints the whole panel into the frame and saves it when --frames asks. A failed save
        // sets result to 1 but does not stop the replay.
        auto paintFrame = [&]
        {
            {
                juce::Graphics g (frame);
                panel.paintEntireComponent (g, true);
            }

            if (framesPath.isNotEmpty())
            {
                auto file = juce::File::getCurrentWorkingDirectory()
                                .getChildFile (framesPath)
                                .getChildFile ("frame-" + juce::String (frameNumber).paddedLeft ('0', 4) + ".png");

                if (! savePng (frame, file))
                {
                    std::cerr << "VuskoReplay: cannot write " << file.getFullPathName() << std::endl;
                    result = 1;
                }
            }

            ++frameNumber;
        };

        // Prints one output line, with the --status text added when it is asked for.
        auto printLine = [&] (const juce::String& label)
        {
            // A game that has quit paints no more frames, so it shows no message either.
            auto line = label + " -> " + (panel.hasQuit() ? juce::String() : panel.getMessageLine());

            if (showStatus)
                line << "  [" << statusOf (panel) << "]";

            std::cout << line.trimEnd() << "\n";
        };

        // The window shows the title once before the first key press.
        paintFrame();

        // The start line is printed only when the first frame shows a message, or when --status is
        // on.
        if (panel.getMessageLine().isNotEmpty() || showStatus)
            printLine ("(start)");

        // Built after the second rewind; it reads the first entry at once.
        StepReader steps (*script);

        // Anything that is not a chooseKey step is a name here, since commands never reach this.
        auto queueAnswer = [&runner] (const Step& answer)
        {
            if (answer.kind == Step::chooseKey)
                runner.addKey (answer.key);
            else
                runner.addName (answer.text);
        };

        while (steps.hasStep())
        {
            auto step = steps.take();

            // An answer with no command just before it is queued to wait for the next overlay of
            // its kind.
            if (step.kind != Step::command)
            {
                queueAnswer (step);
                continue;
            }

            // The answers written right after a command are queued before it runs, so its overlays
            // find them. With "Apply" then "choose a", the key a is queued, then Apply is
            // performed.
            while (steps.hasStep() && steps.peek().kind != Step::command)
                queueAnswer (steps.take());

            panel.perform (step.commandId);

            // After a quit no frame is painted; the line is printed with an empty message, and the
            // loop stops.
            if (panel.hasQuit())
            {
                printLine (nameOfCommand (step.commandId));
                break;
            }

            paintFrame();
            printLine (nameOfCommand (step.commandId));
        }

        // Counts only the command entries left after the quit; answers left over are reported
        // below through the runner.
        if (panel.hasQuit())
        {
            int notRun = 0;

            for (; steps.hasStep(); steps.take())
                if (steps.peek().kind == Step::command)
                    ++notRun;

            if (notRun > 0)
                std::cerr << "VuskoReplay: the game has quit; " << notRun << " command(s) after it were not run"
                          << std::endl;
        }

        // Keys and names still queued at the end were never asked for by any overlay; they are
        // warned about but do not change the exit status.
        if (runner.keysLeft() > 0)
            std::cerr << "VuskoReplay: " << runner.keysLeft() << " \"choose\" answer(s) were never asked for"
                      << std::endl;

        if (runner.namesLeft() > 0)
            std::cerr << "VuskoReplay: " << runner.namesLeft() << " \"name\" answer(s) were never asked for"
                      << std::endl;

        // The summary: the wanderer's name and title, then turn, health, level, mode and waiting
        // messages.
        std::cout << (panel.getEngine().player.name + " " + panel.getEngine().player.title).trim() << "\n"
                  << statusOf (panel) << "  Mode: " << GameRecorder::modeOf (panel)
                  << "  Messages waiting: " << MessageLog::getInstance().pendingCount() << std::endl;

        // --png saves the last painted frame; after a quit, that is the frame before the quitting
        // command.
        if (pngPath.isNotEmpty())
        {
            auto file = juce::File::getCurrentWorkingDirectory().getChildFile (pngPath);

            if (! savePng (frame, file))
            {
                std::cerr << "VuskoReplay: cannot write " << file.getFullPathName() << std::endl;
                result = 1;
            }
        }

        // The runner is detached while both the panel and the runner still exist.
        panel.setOverlayRunner (nullptr);
    }

    // The look-and-feel is cleared before it goes out of scope at return.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return result;
}
} // namespace

// run's return value is the program's exit status.
int main (int argc, char* argv[]) { return run (argc, argv); }
