// VuskoWriteStress: writes levels and high scores as the game does, over and over, for the kill
// check (tools/kill-check.sh), and checks what a killed run left behind.
//
//   VuskoWriteStress --write    writes version N, N + 1... (N one above the record found) of
//                               lev1.lev to lev3.lev and of high.score in $HOME's user folder
//                               until it is killed; each
//                               version is a level with a sign "version N" and a record of N
//                               by "vN", and "written N" is printed once a version is whole.
//   VuskoWriteStress --check    removes stale temporary files as a start does, then checks
//                               every file: each must be exactly some whole version. Prints the
//                               versions found; exits 1 when a file is torn or unknown.

#include "core/CounterManager.h"
#include "engine/Level.h"
#include "engine/LevelStore.h"
#include "engine/Registries.h"
#include "records/UntrustedFile.h"
#include "records/UntrustedXml.h"
#include "records/UserFolder.h"

#include <iostream>

namespace
{
// Long enough that a write takes a while and a kill often lands inside one.
const juce::String padding = juce::String::repeatedString ("Sheep like company. ", 200);

void makeVersion (Level& l, int version)
{
    l.map.fill (Floor);
    l.map.setType (version % 5);

    for (int i = 0; i < version % 7; ++i)
        if (auto item = createByName (getItemConstructors(), "Irn Bru"))
            l.items.add (item.release());

    auto sign = createByName (getSceneryConstructors(), "Sign");
    sign->x = 3;
    sign->y = 4;
    sign->extraText = "version " + juce::String (version) + " " + padding;
    l.scenery.add (sign.release());
}

juce::MemoryBlock levelBytes (int number, int version)
{
    // Written to a scratch level number and read back: exactly the bytes the store writes.
    Level l;
    makeVersion (l, version);
    LevelStore().saveLevel (l, 1000 + number, Bones::no);
    auto scratch = LevelStore().levelFile (1000 + number, Bones::no);
    juce::MemoryBlock bytes;
    UntrustedFile::readBytes (scratch, 64 * 1024 * 1024, bytes);
    scratch.deleteFile();
    return bytes;
}

int write()
{
    // Each run goes on from the record the last one left, so the record is rewritten each time.
    auto& counters = CounterManager::getInstance();

    for (int version = counters.getHighScore() + 1;; ++version)
    {
        for (int number = 1; number <= 3; ++number)
        {
            Level l;
            makeVersion (l, version);
            LevelStore().saveLevel (l, number, Bones::no);
        }

        counters.add ("Walked", version - counters.totalScore());
        counters.updateHighScore ("v" + juce::String (version));
        std::cout << "written " << version << std::endl;
    }
}

int check()
{
    removeStaleTemporaryFiles (juce::RelativeTime());
    int bad = 0;
    auto folder = getUserFolder();

    for (auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
    {
        auto name = file.getFileName();

        if (name.startsWith ("lev") && name.endsWith (".lev"))
        {
            juce::MemoryBlock bytes;
            UntrustedFile::readBytes (file, 64 * 1024 * 1024, bytes);
            auto text = bytes.toString();
            auto version = text.fromFirstOccurrenceOf ("extraText=\"version ", false, false).getIntValue();
            auto number = name.fromFirstOccurrenceOf ("lev", false, false).getIntValue();

            if (version <= 0 || bytes != levelBytes (number, version))
            {
                std::cout << "TORN: " << name << " (" << bytes.getSize() << " bytes)" << std::endl;
                ++bad;
            }
            else
            {
                std::cout << name << " version " << version << std::endl;
            }
        }
        else if (name == "high.score")
        {
            auto& counters = CounterManager::getInstance();
            counters.reset();

            if (counters.getHighScoreName() != "v" + juce::String (counters.getHighScore()) || file.getSize() < 6)
            {
                std::cout << "TORN: high.score (" << file.getSize() << " bytes)" << std::endl;
                ++bad;
            }
            else
            {
                std::cout << "high.score version " << counters.getHighScore() << std::endl;
            }
        }
        else
        {
            std::cout << "LEFT OVER: " << name << std::endl;
            ++bad;
        }
    }

    return bad == 0 ? 0 : 1;
}
} // namespace

int main (int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI framework;
    registerAllConstructors();
    juce::String mode (argc > 1 ? argv[1] : "");

    if (mode == "--write")
        return write();

    if (mode == "--check")
        return check();

    std::cerr << "usage: VuskoWriteStress --write | --check" << std::endl;
    return 2;
}
