#include "records/PortableFiles.h"

#include "records/UntrustedFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <sys/stat.h>

#if JUCE_WINDOWS
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace
{
#if JUCE_WINDOWS
// The narrow calls read a path in the local code page, not UTF-8: every path goes in wide.
const wchar_t* wide (const juce::File& file) { return file.getFullPathName().toWideCharPointer(); }

NameKind kindOfMode (unsigned mode)
{
    // clang-format off
    switch (mode & _S_IFMT)
    {
        case _S_IFREG: return NameKind::regular;
        case _S_IFDIR: return NameKind::folder;
        default:       return NameKind::other;
    }
    // clang-format on
}

// The C runtime reads and writes no more than an int's worth at a time.
unsigned boundedCount (size_t size) { return (unsigned) juce::jmin (size, (size_t) INT_MAX); }
#else
const char* pathOf (const juce::File& file) { return file.getFullPathName().toRawUTF8(); }

NameKind kindOfMode (mode_t mode)
{
    if (S_ISREG (mode))
        return NameKind::regular;

    return S_ISDIR (mode) ? NameKind::folder : NameKind::other;
}
#endif
} // namespace

bool writeAll (int descriptor, const void* data, size_t size, size_t& written)
{
    auto* bytes = static_cast<const char*> (data);
    written = 0;

    while (written < size)
    {
#if JUCE_WINDOWS
        auto n = (juce::int64) _write (descriptor, bytes + written, boundedCount (size - written));
#else
        auto n = (juce::int64) write (descriptor, bytes + written, size - written);
#endif

        if (n < 0 && errno == EINTR)
            continue;

        // A write the system cut short without a reason is a full disk or a size limit.
        if (n <= 0)
        {
            if (n == 0)
                errno = ENOSPC;

            return false;
        }

        written += (size_t) n;
    }

    return true;
}

juce::int64 readSome (int descriptor, void* data, size_t size)
{
    for (;;)
    {
#if JUCE_WINDOWS
        auto n = (juce::int64) _read (descriptor, data, boundedCount (size));
#else
        auto n = (juce::int64) read (descriptor, data, size);
#endif

        if (n >= 0 || errno != EINTR)
            return n;
    }
}

bool writeNewFileSynced (const juce::File& file, const juce::MemoryBlock& bytes, const char*& step)
{
    step = "create";
#if JUCE_WINDOWS
    auto descriptor =
        _wopen (wide (file), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
    auto descriptor = open (pathOf (file), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
#endif

    if (descriptor < 0)
        return false;

    auto failed = [&] (const char* what, bool closed)
    {
        auto saved = errno;

        if (! closed)
            closeDescriptor (descriptor);

#if JUCE_WINDOWS
        _wunlink (wide (file));
#else
        unlink (pathOf (file));
#endif
        errno = saved;
        step = what;
        return false;
    };

    size_t written = 0;

    if (! writeAll (descriptor, bytes.getData(), bytes.getSize(), written))
        return failed ("write", false);

    // The file's bytes reach the disk before its name does, so a power cut leaves one whole version.
    if (! syncOpenFile (descriptor))
        return failed ("fsync", false);

    if (! closeDescriptor (descriptor))
        return failed ("close", true);

    return true;
}

#if JUCE_WINDOWS

bool renameReplacing (const juce::File& from, const juce::File& to)
{
    // Write-through returns once the move is on disk.
    if (MoveFileExW (wide (from), wide (to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return true;

    // The reason is said as the C library's calls say theirs.
    switch (GetLastError())
    {
        // clang-format off
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:     errno = ENOENT; break;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:     errno = EACCES; break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:   errno = ENOSPC; break;
        default:                       errno = EIO;    break;
            // clang-format on
    }

    return false;
}

bool isRegularFile (const juce::File& file) { return kindOfName (file, true) == NameKind::regular; }

NameKind kindOfName (const juce::File& file, bool)
{
    struct _stat64 info;

    if (_wstat64 (wide (file), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? NameKind::missing : NameKind::unreachable;

    return kindOfMode (info.st_mode);
}

int openForReadingWithoutWaiting (const juce::File& file)
{
    // No open of a file on a Windows disk waits for a writer: pipes live apart, under \\.\pipe.
    return _wopen (wide (file), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int openForAppending (const juce::File& file)
{
    return _wopen (wide (file), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

NameKind kindOfOpenFile (int descriptor, juce::int64& size)
{
    struct _stat64 info;

    if (_fstat64 (descriptor, &info) != 0)
        return NameKind::unreachable;

    size = info.st_size;
    return kindOfMode (info.st_mode);
}

bool syncOpenFile (int descriptor) { return _commit (descriptor) == 0; }

bool closeDescriptor (int descriptor) { return _close (descriptor) == 0; }

bool syncFolder (const juce::File&) { return true; }

juce::File followLinks (const juce::File& name) { return name; }

juce::File homeFolderByItsBytes (const char*) { return {}; }

namespace
{
// Opened without FILE_SHARE_DELETE, the lock file keeps its name for as long as anyone has it
// open: the file locked is always the one under the name, which Linux has to check afresh. A link
// is opened as itself and never followed.
HANDLE openLockFile (const juce::File& lockFile, DWORD disposition)
{
    return CreateFileW (wide (lockFile), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// The lock is the file's first byte, exclusive, refused at once when held: through any other
// handle, of this process or another, it conflicts. Windows lets go of it when the handle closes
// or the process ends, however it ends.
bool lockFirstByte (HANDLE handle)
{
    OVERLAPPED start = {};
    return LockFileEx (handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start) != 0;
}

void unlockFirstByte (HANDLE handle)
{
    OVERLAPPED start = {};
    UnlockFileEx (handle, 0, 1, 0, &start);
}
} // namespace

int openLocked (const juce::File& lockFile)
{
    auto handle = openLockFile (lockFile, OPEN_ALWAYS);

    if (handle == INVALID_HANDLE_VALUE)
        return -1;

    if (! lockFirstByte (handle))
    {
        CloseHandle (handle);
        return -1;
    }

    // Kept as the C runtime's descriptor, as every other open file is; the handle is never
    // inherited (it was made without inheritable security attributes).
    auto descriptor = _open_osfhandle ((intptr_t) handle, 0);

    if (descriptor < 0)
    {
        unlockFirstByte (handle);
        CloseHandle (handle);
    }

    return descriptor;
}

bool isLockHeld (const juce::File& lockFile)
{
    auto handle = openLockFile (lockFile, OPEN_EXISTING);

    if (handle == INVALID_HANDLE_VALUE)
        return false;

    auto held = ! lockFirstByte (handle);

    if (! held)
        unlockFirstByte (handle);

    CloseHandle (handle);
    return held;
}

void unlockFile (int descriptor, const juce::File& lockFile, bool removeFile)
{
    // Unlocked explicitly: Windows lets go of a lock left at closing only when it gets round to it.
    unlockFirstByte ((HANDLE) _get_osfhandle (descriptor));
    _close (descriptor);

    // Removed once closed, as an open file cannot go. Should another copy have opened it
    // meanwhile, it stays, with that copy's lock on it.
    if (removeFile)
        lockFile.deleteFile();
}

int currentProcessId() { return _getpid(); }

#else

bool renameReplacing (const juce::File& from, const juce::File& to)
{
    // rename() replaces the target in one step; File::moveFileTo would delete it first.
    return std::rename (pathOf (from), pathOf (to)) == 0;
}

bool isRegularFile (const juce::File& file) { return kindOfName (file, true) == NameKind::regular; }

NameKind kindOfName (const juce::File& file, bool followLink)
{
    struct stat info;

    if ((followLink ? stat (pathOf (file), &info) : lstat (pathOf (file), &info)) != 0)
        return errno == ENOENT || errno == ENOTDIR ? NameKind::missing : NameKind::unreachable;

    return kindOfMode (info.st_mode);
}

int openForReadingWithoutWaiting (const juce::File& file)
{
    return open (pathOf (file), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int openForAppending (const juce::File& file)
{
    return open (pathOf (file), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

NameKind kindOfOpenFile (int descriptor, juce::int64& size)
{
    struct stat info;

    if (fstat (descriptor, &info) != 0)
        return NameKind::unreachable;

    size = (juce::int64) info.st_size;
    return kindOfMode (info.st_mode);
}

bool syncOpenFile (int descriptor) { return fsync (descriptor) == 0; }

bool closeDescriptor (int descriptor) { return close (descriptor) == 0; }

bool syncFolder (const juce::File& folder)
{
    auto descriptor = open (pathOf (folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    auto synced = fsync (descriptor) == 0;
    auto saved = errno;
    close (descriptor);
    errno = saved;
    return synced;
}

juce::File followLinks (const juce::File& name)
{
    auto current = name;

    for (int hops = 0; hops < 40; ++hops)
    {
        char target[4096];
        auto length = readlink (pathOf (current), target, sizeof (target));

        if (length < 0)
            return current;

        // A link whose target is not text the framework can name is not followed.
        if ((size_t) length >= sizeof (target) || ! UntrustedFile::isValidUtf8 (target, (size_t) length))
            return {};

        auto text = juce::String::fromUTF8 (target, (int) length);
        current = text.startsWithChar ('/') ? juce::File (text) : current.getParentDirectory().getChildFile (text);
    }

    return {};
}

juce::File homeFolderByItsBytes (const char* home)
{
    // The framework turns HOME into text and back; bytes that are not UTF-8 do not survive, and
    // the folder it names does not exist. The descriptor's name in /proc is plain ASCII.
    static std::mutex lock;
    static std::string opened;
    static int descriptor = -1;
    std::lock_guard<std::mutex> guard (lock);

    if (opened != home)
    {
        if (descriptor >= 0)
            close (descriptor);

        opened = home;
        descriptor = open (home, O_PATH | O_DIRECTORY | O_CLOEXEC);
        auto reason = descriptor < 0 ? std::strerror (errno) : nullptr;

        if (reason != nullptr)
            std::cerr << "Vusko: the home folder (whose name is not UTF-8) cannot be opened: " << reason << std::endl;
        else
            std::cerr << "Vusko: the home folder's name is not UTF-8; it is reached as /proc/self/fd/" << descriptor
                      << std::endl;
    }

    if (descriptor < 0)
        return {};

    return juce::File ("/proc/self/fd/" + juce::String (descriptor));
}

int openLocked (const juce::File& lockFile)
{
    auto path = pathOf (lockFile);

    // A copy that removes an abandoned game deletes its lock file while holding the lock: the
    // file locked here must still be the one under the name, or the lock guards nothing.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        auto descriptor = open (path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);

        if (descriptor < 0)
            return -1;

        if (flock (descriptor, LOCK_EX | LOCK_NB) != 0)
        {
            close (descriptor);
            return -1;
        }

        struct stat locked, named;

        if (fstat (descriptor, &locked) == 0 && stat (path, &named) == 0 && locked.st_dev == named.st_dev
            && locked.st_ino == named.st_ino)
            return descriptor;

        close (descriptor);
    }

    return -1;
}

bool isLockHeld (const juce::File& lockFile)
{
    auto descriptor = open (pathOf (lockFile), O_RDWR | O_CLOEXEC | O_NOFOLLOW);

    if (descriptor < 0)
        return false;

    // A lock taken on another descriptor conflicts even within this process.
    auto held = flock (descriptor, LOCK_EX | LOCK_NB) != 0;
    close (descriptor);
    return held;
}

void unlockFile (int descriptor, const juce::File& lockFile, bool removeFile)
{
    // Removed while the lock is held, so that no other copy locks the file that is going.
    if (removeFile)
        lockFile.deleteFile();

    close (descriptor);
}

int currentProcessId() { return (int) getpid(); }

#endif
