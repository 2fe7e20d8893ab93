#include "records/PortableFiles.h"

#if JUCE_WINDOWS
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <sys/stat.h>
#include <windows.h>
#else
#include <cstdio>
#include <sys/stat.h>
#endif

bool renameReplacing (const juce::File& from, const juce::File& to)
{
#if JUCE_WINDOWS
    // The wide-character call takes any path; write-through returns once the move is on disk.
    return MoveFileExW (from.getFullPathName().toWideCharPointer(), to.getFullPathName().toWideCharPointer(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    // rename() replaces the target in one step; File::moveFileTo would delete it first.
    return std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
#endif
}

bool isRegularFile (const juce::File& file)
{
#if JUCE_WINDOWS
    // The narrow stat() reads the path in the local code page, not UTF-8.
    struct _stat64 info;
    return _wstat64 (file.getFullPathName().toWideCharPointer(), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
#else
    struct stat info;
    return stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
#endif
}
