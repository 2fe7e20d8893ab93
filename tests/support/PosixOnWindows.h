#pragma once

// The POSIX calls the tests make, for the tests' Windows build, which runs under wine. The
// environment's calls do what they do on Linux. A Windows disk holds no named pipes, and links
// need privileges there: those calls fail as they fail on Linux where they cannot be made, and
// the tests that need them are skipped under wine by name (packaging/windows/wine-unit-tests.sh).
// Only the Windows build of the tests includes this, before anything else.

#include <cerrno>
#include <cstdlib>
#include <direct.h>
#include <sys/types.h>

inline int setenv (const char* name, const char* value, int) { return _putenv_s (name, value); }

// The C runtime removes a variable given an empty value.
inline int unsetenv (const char* name) { return _putenv_s (name, ""); }

inline int mkfifo (const char*, int)
{
    errno = ENOSYS;
    return -1;
}

inline int symlink (const char*, const char*)
{
    errno = ENOSYS;
    return -1;
}

inline long readlink (const char*, char*, size_t)
{
    errno = ENOSYS;
    return -1;
}

inline int mkdir (const char* path, int) { return _mkdir (path); }

// Nobody is the superuser that permissions do not stop.
inline int geteuid() { return 1000; }
