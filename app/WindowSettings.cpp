/*
 * Keeps the window's place, size, full-screen flag and side-panel choices in one XML element
 * across runs, and fits the stored place to the screens present. load() reads the file with size
 * limits, keeps aside a damaged or wrongly tagged file, and accepts the five required attributes
 * only when each is a whole number in range; save() writes all seven. placeOn() picks the first
 * screen the stored bounds reach by 32 x 32, sizes the window to it and pulls it on with keptOn(),
 * else centres it on the first screen.
 */
#include "app/WindowSettings.h"

#include "records/UntrustedXml.h"
#include "records/UserFolder.h"

namespace
{
/** A whole number written as one (an optional minus and digits only), within the limits. */
std::optional<int> wholeNumber (const juce::XmlElement& element, const char* name, int lowest, int highest)
{
    if (! element.hasAttribute (name))
        return std::nullopt;

    auto text = element.getStringAttribute (name).trim();
    // The minus is dropped only for the digit check; getIntValue reads the whole text, so "-12"
    // gives -12 while "1e3", "+5" or a lone "-" are refused.
    auto digits = text.startsWithChar ('-') ? text.substring (1) : text;

    // At most nine digits keep the value below 1,000,000,000, inside int, so getIntValue cannot
    // overflow.
    if (digits.isEmpty() || digits.length() > 9 || ! digits.containsOnly ("0123456789"))
        return std::nullopt;

    auto value = text.getIntValue();

    if (value < lowest || value > highest)
        return std::nullopt;

    return value;
}
} // namespace

juce::File WindowSettings::getFile() { return getUserFolder().getChildFile ("Window.settings"); }

std::optional<WindowSettings> WindowSettings::load()
{
    auto file = getFile();

    // Read like every file the game did not just write: a damaged one is kept aside.
    auto result = UntrustedXml::readFile (file, { 4096, 8, 64, 16 });

    // A missing file is not kept aside: there are simply no settings yet.
    if (result.problem == UntrustedFile::Problem::missing)
        return std::nullopt;

    if (result.root != nullptr && ! result.root->hasTagName ("VuskoWindow"))
        result.problem = UntrustedFile::Problem::wrongKind;

    if (result.problem != UntrustedFile::Problem::none)
    {
        UntrustedFile::keepAside (file, result.problem);
        return std::nullopt;
    }

    auto root = std::move (result.root);

    constexpr int farthest = 1000000;
    auto x = wholeNumber (*root, "x", -farthest, farthest);
    auto y = wholeNumber (*root, "y", -farthest, farthest);
    auto width = wholeNumber (*root, "width", 1, largestSide);
    auto height = wholeNumber (*root, "height", 1, largestSide);
    auto full = wholeNumber (*root, "fullScreen", 0, 1);

    // Any required value absent or out of range gives no settings, and the file is left where it
    // is.
    if (! (x && y && width && height && full))
        return std::nullopt;

    WindowSettings settings;
    settings.bounds = { *x, *y, *width, *height };
    settings.fullScreen = *full == 1;

    // These two are optional: absent or unreadable, they keep the defaults, sidePanel true and
    // panelOverMap false.
    if (auto beside = wholeNumber (*root, "sidePanel", 0, 1))
        settings.sidePanel = *beside == 1;

    if (auto over = wholeNumber (*root, "panelOverMap", 0, 1))
        settings.panelOverMap = *over == 1;

    return settings;
}

bool WindowSettings::save() const
{
    juce::XmlElement root ("VuskoWindow");
    root.setAttribute ("x", bounds.getX());
    root.setAttribute ("y", bounds.getY());
    root.setAttribute ("width", bounds.getWidth());
    root.setAttribute ("height", bounds.getHeight());
    root.setAttribute ("fullScreen", fullScreen ? 1 : 0);
    root.setAttribute ("sidePanel", sidePanel ? 1 : 0);
    root.setAttribute ("panelOverMap", panelOverMap ? 1 : 0);

    auto text = root.toString();
    return replaceFileAtomically (getFile(), juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

bool WindowSettings::isOnAnyScreen (juce::Rectangle<int> area, const juce::Array<juce::Rectangle<int>>& screens)
{
    for (auto& screen : screens)
    {
        auto shared = area.getIntersection (screen);

        if (shared.getWidth() >= 32 && shared.getHeight() >= 32)
            return true;
    }

    return false;
}

juce::Rectangle<int> WindowSettings::keptOn (juce::Rectangle<int> screen, juce::Rectangle<int> window)
{
    // A window already showing 32 x 32 of itself on the screen keeps its place.
    if (isOnAnyScreen (window, { screen }))
        return window;

    // Made smaller to fit its screen, a window that reached onto it from outside may show no
    // more of itself there: it is moved onto the screen, as far as it fits.
    auto within = [] (int position, int size, int start, int length)
    { return size <= length ? juce::jlimit (start, start + length - size, position) : start; };

    // On a screen at x 0 and 1920 wide, a window at x 1900 and 800 wide moves to 1120; one wider
    // than the screen starts at its left edge.
    return window.withPosition (within (window.getX(), window.getWidth(), screen.getX(), screen.getWidth()),
                                within (window.getY(), window.getHeight(), screen.getY(), screen.getHeight()));
}

juce::Rectangle<int> WindowSettings::placeOn (const juce::Array<juce::Rectangle<int>>& screens, int minimumWidth,
                                              int minimumHeight) const
{
    auto fitted = [&] (juce::Rectangle<int> screen)
    {
        // Stored size cut to the screen, then raised to the minimum: 2400 wide on a 1920 screen
        // with minimum 800 gives 1920, and the minimum wins even over a smaller screen.
        return juce::Rectangle<int> (juce::jmax (minimumWidth, juce::jmin (bounds.getWidth(), screen.getWidth())),
                                     juce::jmax (minimumHeight, juce::jmin (bounds.getHeight(), screen.getHeight())));
    };

    for (auto& screen : screens)
    {
        auto shared = bounds.getIntersection (screen);

        // The first screen sharing 32 x 32 with the stored bounds keeps the stored top-left
        // corner.
        if (shared.getWidth() >= 32 && shared.getHeight() >= 32)
            return keptOn (screen, fitted (screen).withPosition (bounds.getPosition()));
    }

    // With no screens known, the size is only raised to the minimum and the rectangle sits at 0,
    // 0.
    if (screens.isEmpty())
        return juce::Rectangle<int> (juce::jmax (minimumWidth, bounds.getWidth()),
                                     juce::jmax (minimumHeight, bounds.getHeight()));

    auto main = screens.getFirst();
    return fitted (main).withCentre (main.getCentre());
}
