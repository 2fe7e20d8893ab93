// The framework's own X11 declarations (its display connection and its Xlib functions) are
// needed here: the request must go through the same connection as the framework's moves and
// resizes of the window, so that the window manager sees them in order.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "app/FullScreenRequest.h"

#if JUCE_LINUX
void requestFullScreenFromWindowManager (juce::Component& window, bool shouldFillScreen)
{
    auto* peer = window.getPeer();
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();

    if (peer == nullptr || system == nullptr || system->getDisplay() == nullptr)
        return;

    auto* display = system->getDisplay();
    auto& x = *juce::X11Symbols::getInstance();
    juce::XWindowSystemUtilities::ScopedXLock lock;

    // The window manager's standard request (EWMH _NET_WM_STATE): 1 adds the state, 0 removes it.
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = (::Window) peer->getNativeHandle();
    event.xclient.message_type = x.xInternAtom (display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = shouldFillScreen ? 1 : 0;
    event.xclient.data.l[1] = (long) x.xInternAtom (display, "_NET_WM_STATE_FULLSCREEN", False);
    event.xclient.data.l[3] = 1; // from an ordinary program

    x.xSendEvent (display, x.xRootWindow (display, x.xDefaultScreen (display)), False,
                  SubstructureRedirectMask | SubstructureNotifyMask, &event);
    x.xFlush (display);
}
#else
void requestFullScreenFromWindowManager (juce::Component&, bool) {}
#endif
