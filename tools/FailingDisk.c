/* A disk that fails on demand, for the end-to-end test failing-disk.sh: loaded into the real game
   with LD_PRELOAD, it makes one kind of call fail with one error while a switch file exists, and
   only for files under one folder, so that the X connection, the log and everything else go on.

     VUSKO_FAIL_CALL     write, fsync (fsync and fdatasync of a file), rename, or folder-fsync
                         (fsync of a folder)
     VUSKO_FAIL_ERRNO    ENOSPC or EIO
     VUSKO_FAIL_UNDER    the folder whose files fail (its whole path)
     VUSKO_FAIL_SWITCH   the file whose presence turns the failures on

   Each call made to fail is written as a line "<call> <path>" to VUSKO_FAIL_SWITCH.log, so that
   the test sees which file met the failure. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static const char* setting (const char* name)
{
    const char* value = getenv (name);
    return value != NULL && *value != 0 ? value : NULL;
}

static int failingNow (const char* call)
{
    const char* wanted = setting ("VUSKO_FAIL_CALL");
    const char* toggle = setting ("VUSKO_FAIL_SWITCH");
    return wanted != NULL && toggle != NULL && strcmp (wanted, call) == 0 && access (toggle, F_OK) == 0;
}

static int isUnderFolder (const char* path)
{
    const char* folder = setting ("VUSKO_FAIL_UNDER");
    size_t length = folder != NULL ? strlen (folder) : 0;
    return folder != NULL && strncmp (path, folder, length) == 0 && (path[length] == '/' || path[length] == 0);
}

static char failedPath[4096];

static int descriptorIsUnderFolder (int descriptor)
{
    char link[64];
    snprintf (link, sizeof link, "/proc/self/fd/%d", descriptor);
    ssize_t length = readlink (link, failedPath, sizeof failedPath - 1);

    if (length < 0)
        return 0;

    failedPath[length] = 0;
    return isUnderFolder (failedPath);
}

static int isFolder (int descriptor)
{
    struct stat info;
    return fstat (descriptor, &info) == 0 && S_ISDIR (info.st_mode);
}

static int fail (const char* call)
{
    const char* wanted = setting ("VUSKO_FAIL_ERRNO");
    const char* toggle = setting ("VUSKO_FAIL_SWITCH");
    char log[4096];
    snprintf (log, sizeof log, "%s.log", toggle);

    /* Written with the system call itself, never through this shim. */
    int descriptor = open (log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);

    if (descriptor >= 0)
    {
        char line[4200];
        int n = snprintf (line, sizeof line, "%s %s\n", call, failedPath);
        ssize_t (*realWrite) (int, const void*, size_t) = dlsym (RTLD_NEXT, "write");
        realWrite (descriptor, line, (size_t) (n < (int) sizeof line ? n : (int) sizeof line - 1));
        close (descriptor);
    }

    errno = wanted != NULL && strcmp (wanted, "EIO") == 0 ? EIO : ENOSPC;
    return -1;
}

ssize_t write (int descriptor, const void* data, size_t size)
{
    static ssize_t (*real) (int, const void*, size_t);

    if (real == NULL)
        real = dlsym (RTLD_NEXT, "write");

    if (failingNow ("write") && ! isFolder (descriptor) && descriptorIsUnderFolder (descriptor))
        return fail ("write");

    return real (descriptor, data, size);
}

static int syncFails (int descriptor)
{
    int folder = isFolder (descriptor);

    if (! failingNow (folder ? "folder-fsync" : "fsync"))
        return 0;

    return descriptorIsUnderFolder (descriptor);
}

int fsync (int descriptor)
{
    static int (*real) (int);

    if (real == NULL)
        real = dlsym (RTLD_NEXT, "fsync");

    if (syncFails (descriptor))
        return fail (isFolder (descriptor) ? "folder-fsync" : "fsync");

    return real (descriptor);
}

int fdatasync (int descriptor)
{
    static int (*real) (int);

    if (real == NULL)
        real = dlsym (RTLD_NEXT, "fdatasync");

    if (syncFails (descriptor))
        return fail (isFolder (descriptor) ? "folder-fsync" : "fsync");

    return real (descriptor);
}

int rename (const char* from, const char* to)
{
    static int (*real) (const char*, const char*);

    if (real == NULL)
        real = dlsym (RTLD_NEXT, "rename");

    if (failingNow ("rename") && isUnderFolder (to))
    {
        snprintf (failedPath, sizeof failedPath, "%s", to);
        return fail ("rename");
    }

    return real (from, to);
}
