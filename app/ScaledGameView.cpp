#include "app/ScaledGameView.h"

#include "app/RendererPixels.h"

/** Keeps the framework from drawing the game component where it sits: the view draws it,
    scaled, over its children. Changes still reach the view as repaints of the area they cover. */
class ScaledGameView::DrawnByView final : public juce::CachedComponentImage
{
public:
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { return true; }
    bool invalidate (const juce::Rectangle<int>&) override { return true; }
    void releaseResources() override {}
};

ScaledGameView::ScaledGameView (std::unique_ptr<juce::Component> gameComponent) : game (std::move (gameComponent))
{
    setOpaque (true);
    game->setBounds (0, 0, gameWidth, gameHeight);
    game->setCachedComponentImage (new DrawnByView());
    addAndMakeVisible (*game);
    setSize (gameWidth, gameHeight);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

ScaledGameView::~ScaledGameView()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    game->setCachedComponentImage (nullptr);
    removeChildComponent (game.get());
}

juce::ApplicationCommandTarget* ScaledGameView::getNextCommandTarget()
{
    return dynamic_cast<juce::ApplicationCommandTarget*> (game.get());
}

juce::Rectangle<int> ScaledGameView::gameAreaFor (int width, int height)
{
    // A multiple of 4 x 3, so the shape is exactly the game's.
    const int unit = juce::jmax (1, juce::jmin (width / 4, height / 3));
    return { (width - 4 * unit) / 2, (height - 3 * unit) / 2, 4 * unit, 3 * unit };
}

void ScaledGameView::resized()
{
    gameArea = gameAreaFor (getWidth(), getHeight());
    scaler.setSizes (gameWidth, gameHeight, gameArea.getWidth(), gameArea.getHeight());

    const auto scale = (float) gameArea.getWidth() / (float) gameWidth;
    game->setTransform (
        juce::AffineTransform::scale (scale).translated ((float) gameArea.getX(), (float) gameArea.getY()));
    repaint();
}

void ScaledGameView::drawGame (juce::Rectangle<int> sourceArea)
{
    juce::Graphics g (frame);
    g.reduceClipRegion (sourceArea);
    game->paintEntireComponent (g, true);
}

void ScaledGameView::paintOverChildren (juce::Graphics& g)
{
    // Drawn over the children, not under them: under them the framework would leave out what
    // the game's opaque overlays cover (it cannot know that the game does not draw itself).
    juce::RectangleList<int> around (getLocalBounds());
    around.subtract (gameArea);
    g.setColour (juce::Colours::black);
    g.fillRectList (around);

    // Straight into the window's pixels where they can be reached (on a screen with finer
    // pixels, at its own scale), rectangle by rectangle of what the repaint may change.
    RendererPixels pixels (g);

    if (pixels.isValid())
    {
        auto picture = pixels.toPicture (gameArea);
        scaler.setSizes (gameWidth, gameHeight, picture.getWidth(), picture.getHeight());
        auto wanted = pixels.getClip().getBounds().getIntersection (picture);

        if (wanted.isEmpty())
            return;

        drawGame (scaler.sourceAreaFor (wanted - picture.getPosition()));
        const juce::Image::BitmapData source (frame, juce::Image::BitmapData::readOnly);
        juce::Image::BitmapData out (pixels.getImage(), juce::Image::BitmapData::readWrite);

        for (auto& area : pixels.getClip())
            scaler.scale (source, out, area - picture.getPosition(), picture.getPosition());

        return;
    }

    // Otherwise the scaled picture is drawn through the context.
    auto target = g.getClipBounds().getIntersection (gameArea) - gameArea.getPosition();

    if (target.isEmpty())
        return;

    scaler.setSizes (gameWidth, gameHeight, gameArea.getWidth(), gameArea.getHeight());
    drawGame (scaler.sourceAreaFor (target));
    const juce::Image::BitmapData source (frame, juce::Image::BitmapData::readOnly);

    if (gameArea.getWidth() == gameWidth)
    {
        g.drawImageAt (frame, gameArea.getX(), gameArea.getY());
        return;
    }

    if (scaled.getWidth() != gameArea.getWidth() || scaled.getHeight() != gameArea.getHeight())
        scaled = juce::Image (juce::Image::ARGB, gameArea.getWidth(), gameArea.getHeight(), false);

    {
        juce::Image::BitmapData out (scaled, juce::Image::BitmapData::writeOnly);
        scaler.scale (source, out, target);
    }

    g.drawImageAt (scaled, gameArea.getX(), gameArea.getY());
}

void ScaledGameView::globalFocusChanged (juce::Component* focused)
{
    // The framework's dialogs (the key setup's "New key-mapping" and its questions) open as
    // windows of their own at their own size. While the game is scaled, each is taken into the
    // game as soon as it has the keyboard, so it is shown, and clicked, at the game's scale like
    // every other overlay.
    if (focused == nullptr || gameArea.getWidth() == gameWidth || ! game->isShowing())
        return;

    auto* dialog = dynamic_cast<juce::AlertWindow*> (focused->getTopLevelComponent());

    if (dialog == nullptr || ! dialog->isOnDesktop() || dialog == getTopLevelComponent())
        return;

    game->addAndMakeVisible (dialog);
    dialog->setCentrePosition (gameWidth / 2, gameHeight / 2);
    dialog->toFront (true);
}
