#include "support/FileHelpers.h"

#include "records/UserFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#if ! JUCE_WINDOWS
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::vector<unsigned char> readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    auto* data = static_cast<const unsigned char*> (block.getData());
    return { data, data + block.getSize() };
}

void writeBytes (const juce::File& file, const std::vector<unsigned char>& bytes)
{
    file.getParentDirectory().createDirectory();

    // replaceWithData deletes the file when given no bytes; an empty file must exist.
    file.deleteFile();
    file.create();

    if (! bytes.empty())
        file.replaceWithData (bytes.data(), bytes.size());
}

void writeText (const juce::File& file, const std::string& text)
{
    writeBytes (file, std::vector<unsigned char> (text.begin(), text.end()));
}

#if JUCE_WINDOWS

// Windows has no limit of a process's file sizes: the tests that need one are skipped there.
ScopedFileSizeLimit::ScopedFileSizeLimit (long long) {}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {}

// Windows has no permission bits that a user other than root would meet.
void asOrdinaryUser (const std::function<void()>& f) { f(); }

#else

ScopedFileSizeLimit::ScopedFileSizeLimit (long long bytes)
{
    // Going past the limit raises SIGXFSZ, which would end the test program.
    savedHandler = std::signal (SIGXFSZ, SIG_IGN);

    rlimit limit {};
    getrlimit (RLIMIT_FSIZE, &limit);
    savedSoftLimit = (long long) limit.rlim_cur;
    limit.rlim_cur = (rlim_t) bytes;
    setrlimit (RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    rlimit limit {};
    getrlimit (RLIMIT_FSIZE, &limit);
    limit.rlim_cur = (rlim_t) savedSoftLimit;
    setrlimit (RLIMIT_FSIZE, &limit);
    std::signal (SIGXFSZ, savedHandler);
}

void asOrdinaryUser (const std::function<void()>& f)
{
    if (geteuid() != 0)
    {
        f();
        return;
    }

    // The test's home is private to root; the game's folder must be reachable.
    for (auto folder = getUserFolder().getParentDirectory(); folder.getFullPathName().startsWith ("/tmp/vusko-test-");
         folder = folder.getParentDirectory())
        chmod (folder.getFullPathName().toRawUTF8(), 0755);

    ASSERT_EQ (seteuid (65534), 0);
    f();
    ASSERT_EQ (seteuid (0), 0);
}

#endif
