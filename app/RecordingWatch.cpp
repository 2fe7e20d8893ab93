/*
 * Shows a recording being played again, one recorded command at a time on a timer, with a strip
 * below for progress, speed and keys. Each timer beat takes the next moment from a queue. The
 * player's onAnswer hook adds a frame with a caption for each overlay answered during a command.
 * Once a command has run, an empty moment follows, and an empty moment shows the player's live
 * frame. The moment shown is scaled once and drawn until it changes, and every change hands the
 * strip's text to onChange.
 */
#include "app/RecordingWatch.h"

#include "app/InventoryDisplay.h"
#include "app/MainPanel.h"
#include "app/ScaledGameView.h"
#include "resources/Palette.h"

namespace
{
// Whole speeds print without decimals: 2.0 gives "2 commands a second", 0.5 gives "0.50 commands a
// second", and 1.0 alone takes the singular.
juce::String speedText (double commandsPerSecond)
{
    auto number = commandsPerSecond == std::floor (commandsPerSecond) ? juce::String ((int) commandsPerSecond)
                                                                      : juce::String (commandsPerSecond, 2);
    return number + (commandsPerSecond == 1.0 ? " command a second" : " commands a second");
}

const char* const keysText = "Space pause  +/- speed  Right step  Down level  Esc back";
} // namespace

// The given speed is clamped into [slowest, fastest]. The hook is set before any stepping, so
// every answer played from here on is queued.
RecordingWatch::RecordingWatch (RecordingPlayer& recordingPlayer, double speed)
    : player (recordingPlayer), commandsPerSecond (juce::jlimit (slowest, fastest, speed))
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    player.onAnswer = [this] (juce::Component& overlay, const RecordingEntry& answer)
    { answerShown (overlay, answer); };

    // What the game painted before its first command: the title.
    while (! player.isFinished() && ! player.nextIsCommand())
        player.step();

    keepTime();
}

RecordingWatch::~RecordingWatch()
{
    stopTimer();
    // The hook captures this, so it is cleared to stop the player calling into a destroyed watch.
    player.onAnswer = nullptr;
}

const juce::Image& RecordingWatch::getShownFrame() const
{
    // An empty moment has no frame of its own, so the player's current frame stands in.
    return shown.frame.isValid() ? shown.frame : player.getFrame();
}

int RecordingWatch::levelNow() const
{
    auto* panel = player.getPanel();
    // Level 0 until a panel is attached.
    return panel != nullptr ? panel->getEngine().levelNumber : 0;
}

void RecordingWatch::answerShown (juce::Component& overlay, const RecordingEntry& answer)
{
    // The frame painted last shows the overlay open; it is drawn once more over it, as it stands
    // with its answer given.
    Moment moment { player.getFrame().createCopy(), {} };
    {
        juce::Graphics g (moment.frame);
        // The overlay is a child of the panel, so it is drawn at its own position within the
        // panel-sized frame.
        g.setOrigin (overlay.getPosition());
        overlay.paintEntireComponent (g, true);
    }

    if (answer.kind == RecordingEntry::name)
    {
        moment.caption = "Name: " + answer.text;
    }
    else if (auto* rucksack = dynamic_cast<InventoryDisplay*> (&overlay))
    {
        moment.caption = "Rucksack: " + answer.text + ", ";

        if (auto* item = rucksack->getChosenItem())
            moment.caption << item->shownName();
        else if (answer.text == "space")
            moment.caption << "the next page";
        else
            moment.caption << "closed";
    }

    waiting.push_back (std::move (moment));
}

void RecordingWatch::playNextCommand()
{
    // The empty moment comes after any answers queued during the command, so the command's own
    // result is shown last. When nothing was played and nothing waits, the queue stays empty and
    // the caller sees the end.
    if (player.playOneCommand() || ! waiting.empty())
        waiting.push_back ({});
}

bool RecordingWatch::showNextMoment()
{
    if (waiting.empty())
        playNextCommand();

    if (waiting.empty())
        return false;

    shown = std::move (waiting.front());
    waiting.pop_front();
    // Makes paint rebuild its scaled image for the new moment.
    scaledIsStale = true;
    changed();
    return true;
}

void RecordingWatch::timerCallback()
{
    if (! showNextMoment())
    {
        // The end: the last frame stays until the watch is left.
        paused = true;
        stopTimer();
        changed();
    }
}

void RecordingWatch::keepTime()
{
    if (paused)
        stopTimer();
    else
        startTimer (juce::jmax (1, juce::roundToInt (1000.0 / commandsPerSecond)));
}

void RecordingWatch::changed()
{
    repaint();

    if (onChange)
        onChange (getStripText());
}

void RecordingWatch::togglePause()
{
    paused = ! paused;
    keepTime();
    changed();
}

void RecordingWatch::changeSpeed (bool faster)
{
    // Doubles or halves the speed within the limits; at the limit, pressing again changes nothing.
    commandsPerSecond = juce::jlimit (slowest, fastest, faster ? commandsPerSecond * 2.0 : commandsPerSecond / 2.0);
    keepTime();
    changed();
}

void RecordingWatch::stepOneCommand()
{
    // Pausing first keeps the timer from also advancing. One step shows a single moment, which may
    // be an answer rather than a whole command.
    paused = true;
    keepTime();
    showNextMoment();
    changed();
}

void RecordingWatch::jumpToNextLevel()
{
    paused = true;
    keepTime();
    // Moments already queued belong to commands that are already played. The second clear drops
    // the answers queued during the jump, and resetting shown brings up the live frame at the new
    // level.
    waiting.clear();
    const auto from = levelNow();

    while (player.playOneCommand() && levelNow() == from)
    {
    }

    waiting.clear();
    shown = {};
    scaledIsStale = true;
    changed();
}

bool RecordingWatch::keyPressed (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    const auto character = key.getTextCharacter();

    if (code == juce::KeyPress::escapeKey || character == 'q' || character == 'Q')
    {
        if (onStop)
            onStop();
    }
    else if (code == juce::KeyPress::spaceKey)
        togglePause();
    else if (character == '+' || character == '=')
        changeSpeed (true);
    else if (character == '-')
        changeSpeed (false);
    else if (code == juce::KeyPress::rightKey)
        stepOneCommand();
    else if (code == juce::KeyPress::downKey)
        jumpToNextLevel();

    // Every key is the watch's: none may reach the game behind it.
    return true;
}

juce::String RecordingWatch::getStripText() const
{
    juce::String text ("Command " + juce::String (player.getCommandsPlayed()) + " of "
                       + juce::String (player.getCommandsInRecording()) + "   Level " + juce::String (levelNow())
                       + "   " + speedText (commandsPerSecond));

    // Checked before the pause, because the end itself sets paused.
    if (player.isFinished() && waiting.empty())
        text << "   The end";
    else if (paused)
        text << "   Paused";

    if (player.isOutOfStep())
        text << "   (this version plays it differently)";

    if (shown.caption.isNotEmpty())
        text << "   " << shown.caption;

    return text;
}

void RecordingWatch::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    const auto stripHeight = stripHeightFor (getHeight());
    const auto area = ScaledGameView::gameAreaFor (getWidth(), getHeight() - stripHeight);

    // Enlarged in the screen's own pixels, as the game enlarges its frames.
    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // The game area in logical pixels times the display's scale gives physical pixels: an area of
    // 800 x 600 at 1.5 becomes a 1200 x 900 image, drawn back at 1/1.5.
    const auto width = juce::jmax (1, juce::roundToInt ((float) area.getWidth() * pixelScale));
    const auto height = juce::jmax (1, juce::roundToInt ((float) area.getHeight() * pixelScale));

    if (scaledIsStale || scaled.getWidth() != width || scaled.getHeight() != height)
    {
        const auto& frame = getShownFrame();
        scaled = juce::Image (juce::Image::ARGB, width, height, false);
        scaler.setSizes (frame.getWidth(), frame.getHeight(), width, height);
        const juce::Image::BitmapData in (frame, juce::Image::BitmapData::readOnly);
        juce::Image::BitmapData out (scaled, juce::Image::BitmapData::writeOnly);
        scaler.scale (in, out, { width, height });
        scaledIsStale = false;
    }

    g.drawImageTransformed (
        scaled, juce::AffineTransform::scale (1.0f / pixelScale).translated ((float) area.getX(), (float) area.getY()));

    // The strip: how far the game has been played, as a bar behind the texts.
    auto strip = juce::Rectangle<int> (0, getHeight() - stripHeight, getWidth(), stripHeight);
    g.setColour (Palette::panel);
    g.fillRect (strip);
    // jmax keeps an empty recording from dividing by zero, and jmin caps the bar at full width: 30
    // of 120 commands on an 800-wide strip fills 200.
    const auto total = juce::jmax (1, player.getCommandsInRecording());
    g.setColour (Palette::panelShadow);
    g.fillRect (strip.withWidth (strip.getWidth() * juce::jmin (total, player.getCommandsPlayed()) / total));

    g.setColour (juce::Colours::black);
    g.setFont (juce::Font ((float) stripHeight * 0.55f));
    auto texts = strip.reduced (stripHeight / 3, 0);
    auto info = getStripText();
    auto infoWidth = g.getCurrentFont().getStringWidth (info);
    g.drawText (info, texts, juce::Justification::centredLeft, true);

    // The keys are drawn only if both texts fit with a gap of one strip height; otherwise the keys
    // are left out.
    if (infoWidth + g.getCurrentFont().getStringWidth (keysText) + stripHeight < texts.getWidth())
        g.drawText (keysText, texts, juce::Justification::centredRight, false);
}
