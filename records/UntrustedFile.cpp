#include "records/UntrustedFile.h"

#include "records/PortableFiles.h"

#include <iostream>
#include <map>

namespace
{
// Damaged files that could not be moved aside, with the reason, until they are.
std::map<juce::String, UntrustedFile::Problem>& heldInPlace()
{
    static std::map<juce::String, UntrustedFile::Problem> files;
    return files;
}
} // namespace

const char* UntrustedFile::describe (Problem problem)
{
    switch (problem)
    {
        // clang-format off
        case Problem::none:       return "fine";
        case Problem::missing:    return "missing";
        case Problem::unreadable: return "unreadable";
        case Problem::tooLarge:   return "too-large";
        case Problem::notUtf8:    return "not-utf8";
        case Problem::malformed:  return "malformed";
        case Problem::tooDeep:    return "too-deep";
        case Problem::tooMany:    return "too-many-elements";
        case Problem::wrongKind:  return "wrong-kind";
        case Problem::notAFile:   return "not-a-file";
            // clang-format on
    }

    return "damaged";
}

UntrustedFile::Problem UntrustedFile::readBytes (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& bytes)
{
    bytes.reset();

    // A link that leads nowhere is no file, and a folder in the way is left alone: it is the
    // player's, and a save in its place says so.
    switch (kindOfName (file, true))
    {
        case NameKind::missing:
        case NameKind::folder: return Problem::missing;
        case NameKind::unreachable: return Problem::unreadable;
        case NameKind::regular:
        case NameKind::other: break;
    }

    // Opened without waiting; what is opened is then asked what it is, so nothing can be swapped
    // in between.
    auto descriptor = openForReadingWithoutWaiting (file);

    if (descriptor < 0)
        return Problem::unreadable;

    auto problem = readOpenFile (descriptor, maxBytes, bytes);
    closeDescriptor (descriptor);

    if (problem != Problem::none)
        bytes.reset();

    return problem;
}

UntrustedFile::Problem UntrustedFile::readOpenFile (int descriptor, juce::int64 maxBytes, juce::MemoryBlock& bytes)
{
    juce::int64 size = 0;

    // A folder, a pipe, a device (a link to /dev/zero says it is empty and never ends) or a
    // socket is never the game's file.
    switch (kindOfOpenFile (descriptor, size))
    {
        case NameKind::regular: break;
        case NameKind::missing:
        case NameKind::unreachable: return Problem::unreadable;
        case NameKind::folder:
        case NameKind::other: return Problem::notAFile;
    }

    if (size > maxBytes)
        return Problem::tooLarge;

    // No more than one byte past the limit is ever read, whatever the size said: a file that
    // grows meanwhile is refused, never loaded whole.
    auto limit = (size_t) maxBytes + 1;
    bytes.setSize (juce::jmin ((size_t) size + 1, limit));
    size_t got = 0;

    while (got < limit)
    {
        if (got == bytes.getSize())
            bytes.setSize (juce::jmin (bytes.getSize() * 2, limit));

        auto n = readSome (descriptor, static_cast<char*> (bytes.getData()) + got, bytes.getSize() - got);

        if (n == 0)
            break;

        if (n < 0)
            return Problem::unreadable;

        got += (size_t) n;
    }

    if ((juce::int64) got > maxBytes)
        return Problem::tooLarge;

    bytes.setSize (got);
    return Problem::none;
}

bool UntrustedFile::isValidUtf8 (const void* data, size_t size) { return validUtf8Prefix (data, size) == size; }

size_t UntrustedFile::validUtf8Prefix (const void* data, size_t size)
{
    auto* s = static_cast<const uint8_t*> (data);
    size_t i = 0;

    while (i < size)
    {
        auto c = s[i];

        if (c == 0)
            return i;

        if (c < 0x80)
        {
            ++i;
            continue;
        }

        int extra;
        uint32_t value, minimum;

        // clang-format off
        if ((c & 0xe0) == 0xc0)      { extra = 1; value = c & 0x1fu; minimum = 0x80; }
        else if ((c & 0xf0) == 0xe0) { extra = 2; value = c & 0x0fu; minimum = 0x800; }
        else if ((c & 0xf8) == 0xf0) { extra = 3; value = c & 0x07u; minimum = 0x10000; }
        else                         return i;
        // clang-format on

        if (size - i <= (size_t) extra)
            return i;

        for (int k = 1; k <= extra; ++k)
        {
            auto next = s[i + (size_t) k];

            if ((next & 0xc0) != 0x80)
                return i;

            value = (value << 6) | (next & 0x3fu);
        }

        if (value < minimum || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
            return i;

        i += (size_t) extra + 1;
    }

    return size;
}

juce::File UntrustedFile::asideName (const juce::File& file, Problem why)
{
    auto stamp = juce::Time::getCurrentTime().formatted ("%Y%m%d-%H%M%S");
    auto base = file.getFileName() + "." + describe (why) + "-" + stamp;
    auto candidate = file.getSiblingFile (base);

    for (int n = 2; candidate.exists(); ++n)
        candidate = file.getSiblingFile (base + "-" + juce::String (n));

    return candidate;
}

bool UntrustedFile::keepAside (const juce::File& file, Problem why)
{
    auto aside = asideName (file, why);

    // It moves in one step and is never copied: the bytes stay exactly as they were.
    if (renameReplacing (file, aside))
    {
        heldInPlace().erase (file.getFullPathName());
        std::cerr << "Vusko: " << file.getFullPathName() << " is " << describe (why) << "; kept it as "
                  << aside.getFileName() << std::endl;
        return true;
    }

    std::cerr << "Vusko: " << file.getFullPathName() << " is " << describe (why)
              << " and could not be moved aside; leaving it untouched" << std::endl;
    heldInPlace()[file.getFullPathName()] = why;
    return false;
}

bool UntrustedFile::mayReplace (const juce::File& file)
{
    auto found = heldInPlace().find (file.getFullPathName());

    if (found == heldInPlace().end())
        return true;

    // Gone meanwhile (the player moved it): nothing is left to lose.
    if (! file.exists())
    {
        heldInPlace().erase (found);
        return true;
    }

    return keepAside (file, found->second);
}
