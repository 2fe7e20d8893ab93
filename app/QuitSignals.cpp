#include "app/QuitSignals.h"

#if JUCE_WINDOWS

// Windows sends a windowed program no signals. A log-off or a shut-down comes as the window
// message WM_QUERYENDSESSION, which the framework itself turns into systemRequestedQuit (the
// window's message handler in juce_win32_Windowing.cpp), as it does WM_QUIT; taskkill without /f
// sends WM_CLOSE, the close button's own message. Nothing is left to catch here.
QuitSignals::QuitSignals (std::function<void()> callback) : onSignal (std::move (callback)) {}

QuitSignals::~QuitSignals() = default;

void QuitSignals::drain() {}

#else

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// The pipe the handler writes to: a plain int, all an async-signal-safe handler may touch.
int pipeEnds[2] = { -1, -1 };

const int signalsCaught[] = { SIGTERM, SIGHUP };

extern "C" void signalArrived (int)
{
    // write() is async-signal-safe; a full pipe already holds a request, so a lost byte is fine.
    auto savedErrno = errno;
    char byte = 1;
    [[maybe_unused]] auto written = ::write (pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

bool makePipe()
{
    if (::pipe (pipeEnds) != 0)
        return false;

    for (auto end : pipeEnds)
    {
        ::fcntl (end, F_SETFL, ::fcntl (end, F_GETFL) | O_NONBLOCK);
        ::fcntl (end, F_SETFD, FD_CLOEXEC);
    }

    return true;
}

void closePipe()
{
    for (auto& end : pipeEnds)
    {
        if (end >= 0)
            ::close (end);

        end = -1;
    }
}
} // namespace

QuitSignals::QuitSignals (std::function<void()> callback) : onSignal (std::move (callback))
{
    if (pipeEnds[0] >= 0 || ! makePipe())
        return;

    juce::LinuxEventLoop::registerFdCallback (pipeEnds[0], [this] (int) { drain(); });

    struct sigaction action = {};
    action.sa_handler = signalArrived;
    sigemptyset (&action.sa_mask);
    // Interrupted system calls go on; the second signal of a kind finds the default again.
    action.sa_flags = static_cast<int> (SA_RESTART | SA_RESETHAND);

    for (auto number : signalsCaught)
        sigaction (number, &action, nullptr);

    listening = true;
}

QuitSignals::~QuitSignals()
{
    if (! listening)
        return;

    for (auto number : signalsCaught)
        std::signal (number, SIG_DFL);

    juce::LinuxEventLoop::unregisterFdCallback (pipeEnds[0]);
    closePipe();
}

void QuitSignals::drain()
{
    char bytes[16];
    bool arrived = false;

    while (::read (pipeEnds[0], bytes, sizeof (bytes)) > 0)
        arrived = true;

    if (arrived && onSignal)
        onSignal();
}

#endif
