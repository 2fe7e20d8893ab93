#include "app/ScaledGameView.h"

#include "app/RendererPixels.h"

#include <cstring>

namespace
{
// The frame is compared with the picture last shown in blocks of a cell's size.
constexpr int blockSize = 32;

// The game's map above its status panel, in the game's pixels.
constexpr int mapHeight = 512;
} // namespace

/** Keeps the framework from drawing the game component where it sits, and from repainting the
    window when the game asks to be repainted: the view lets the game paint its frame and draws
    what changed in it, enlarged, over its children. */
class ScaledGameView::DrawnByView final : public juce::CachedComponentImage
{
public:
    explicit DrawnByView (ScaledGameView& owner) : view (owner) {}

    void paint (juce::Graphics&) override {}

    bool invalidateAll() override
    {
        view.gameChanged ({ gameWidth, gameHeight });
        return false;
    }

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        view.gameChanged (area);
        return false;
    }

    void releaseResources() override {}

private:
    ScaledGameView& view;
};

ScaledGameView::ScaledGameView (std::unique_ptr<juce::Component> gameComponent) : game (std::move (gameComponent))
{
    setOpaque (true);
    texts = dynamic_cast<TextLayer*> (game.get());
    game->setBounds (0, 0, gameWidth, gameHeight);
    game->setCachedComponentImage (new DrawnByView (*this));
    addAndMakeVisible (*game);
    setSize (gameWidth, gameHeight);
    juce::Desktop::getInstance().addFocusChangeListener (this);
    gameChanged ({ gameWidth, gameHeight });
}

ScaledGameView::~ScaledGameView()
{
    hideHelp();
    help.reset();
    sidePanel.reset();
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

ScaledGameView::Layout ScaledGameView::layoutFor (int width, int height, bool besideWanted, bool overWanted)
{
    Layout result;
    result.game = gameAreaFor (width, height);
    const auto room = width - result.game.getWidth() >= panelWidth;

    if (room && besideWanted)
    {
        const int unit = juce::jmax (1, juce::jmin ((width - panelWidth) / 4, height / 3));
        result.game = { 0, (height - 3 * unit) / 2, 4 * unit, 3 * unit };
        result.panel = juce::Rectangle<int>::leftTopRightBottom (result.game.getRight(), 0, width, height);
        result.beside = true;
    }
    else if (! room && overWanted)
    {
        const auto scale = (float) result.game.getHeight() / (float) gameHeight;
        const auto panel = juce::jmin (width, juce::roundToInt ((float) panelWidthOverGame * scale));

        // Over the map only: the game's own status panel stays in sight below it.
        const auto bottom = result.game.getY() + juce::roundToInt ((float) mapHeight * scale);
        result.panel = { width - panel, 0, panel, bottom };
    }

    return result;
}

void ScaledGameView::setSidePanel (std::unique_ptr<SidePanel> panel, bool besideWanted, bool overWanted)
{
    if (sidePanel != nullptr)
        removeChildComponent (sidePanel.get());

    sidePanel = std::move (panel);
    panelBeside = besideWanted;
    panelOverGame = overWanted;

    if (sidePanel != nullptr)
        addChildComponent (*sidePanel);

    resized();
}

void ScaledGameView::toggleSidePanel()
{
    const auto room = layoutFor (getWidth(), getHeight(), true, false).beside;
    auto& choice = room ? panelBeside : panelOverGame;
    choice = ! choice;

    resized();
}

void ScaledGameView::setHelp (std::unique_ptr<HelpOverlay> newHelp)
{
    hideHelp();

    if (help != nullptr)
        removeChildComponent (help.get());

    help = std::move (newHelp);

    if (help != nullptr)
    {
        addChildComponent (*help);
        help->onDismiss = [this] { hideHelp(); };
    }

    resized();
}

void ScaledGameView::toggleHelp()
{
    if (help == nullptr)
        return;

    if (isHelpShown())
    {
        hideHelp();
        return;
    }

    // Modal over whatever is modal now (the rucksack, the key setup), so the keys come to the
    // help until it closes, and then to what was open before.
    help->setVisible (true);
    help->toFront (false);
    help->enterModalState (true, nullptr, false);
    repaint();
}

void ScaledGameView::hideHelp()
{
    if (! isHelpShown())
        return;

    help->exitModalState (0);
    help->setVisible (false);

    if (auto* modal = juce::Component::getCurrentlyModalComponent())
        modal->grabKeyboardFocus();
    else if (game->isShowing())
        game->grabKeyboardFocus();

    repaint();
}

void ScaledGameView::resized()
{
    layout = sidePanel != nullptr ? layoutFor (getWidth(), getHeight(), panelBeside, panelOverGame)
                                  : Layout { gameAreaFor (getWidth(), getHeight()), {}, false };
    gameArea = layout.game;

    if (help != nullptr)
    {
        help->setBounds (gameArea);
        help->setGameScale ((float) gameArea.getHeight() / (float) gameHeight);
    }

    if (sidePanel != nullptr)
    {
        sidePanel->setBounds (layout.panel);
        sidePanel->setVisible (! layout.panel.isEmpty());
        sidePanel->setGameScale ((float) gameArea.getHeight() / (float) gameHeight);
    }

    scaler.setSizes (gameWidth, gameHeight, gameArea.getWidth(), gameArea.getHeight());
    useTextsApart (isEnlarged());

    const auto scale = (float) gameArea.getWidth() / (float) gameWidth;
    game->setTransform (
        juce::AffineTransform::scale (scale).translated ((float) gameArea.getX(), (float) gameArea.getY()));
    repaint();
}

void ScaledGameView::useTextsApart (bool apart)
{
    apart = apart && texts != nullptr;

    if (apart == textsApart)
        return;

    // The frame is painted again, with or without its texts.
    textsApart = apart;
    texts->setTextsApart (apart);
    gameChanged ({ gameWidth, gameHeight });
}

void ScaledGameView::gameChanged (juce::Rectangle<int> area)
{
    area = area.getIntersection ({ gameWidth, gameHeight });

    if (area.isEmpty())
        return;

    waiting.add (area);
    triggerAsyncUpdate();
}

void ScaledGameView::handleAsyncUpdate() { updateGame(); }

void ScaledGameView::updateGame()
{
    cancelPendingUpdate();
    lastChange.clear();

    if (waiting.isEmpty())
        return;

    const auto area = waiting;
    waiting.clear();

    {
        juce::Graphics g (frame);
        g.reduceClipRegion (area);
        game->paint (g);
    }

    // At the game's own size all it repainted is copied, which costs less than finding what
    // changed. Enlarged: the cells whose pictures changed; and where texts or overlays were or
    // are now, since they are drawn again over whatever is enlarged there.
    auto changed = isEnlarged() ? findChangedBlocks (area) : area;

    if (! isEnlarged())
        shownIsFrame = false;

    auto placedTexts = textsApart ? texts->getTexts() : juce::Array<TextLayer::PlacedText>();
    auto children = childAreas();

    juce::RectangleList<int> drawnOver (lastChildAreas);
    drawnOver.add (children);
    drawnOver.add (changedTextAreas (lastTexts, placedTexts));
    drawnOver.clipTo (area);
    changed.add (drawnOver);
    changed.consolidate();

    lastTexts = placedTexts;
    lastChildAreas = children;

    for (auto part : changed)
        lastChange.add (viewAreaOf (part));

    for (auto part : lastChange)
        repaint (part);

    if (sidePanel != nullptr)
        sidePanel->gameChanged();
}

juce::RectangleList<int> ScaledGameView::findChangedBlocks (const juce::RectangleList<int>& area)
{
    if (! shownIsFrame)
    {
        shown = frame.createCopy();
        shownIsFrame = true;
        return juce::RectangleList<int> (frame.getBounds());
    }

    juce::RectangleList<int> changed;
    const juce::Image::BitmapData now (frame, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData before (shown, juce::Image::BitmapData::readWrite);
    const auto bounds = area.getBounds();

    for (int top = bounds.getY() / blockSize * blockSize; top < bounds.getBottom(); top += blockSize)
    {
        // Most of a frame stays as it was: a row of blocks whose lines are all the same is left
        // at once.
        const auto rowBottom = juce::jmin (top + blockSize, frame.getHeight());
        const auto lineBytes = (size_t) frame.getWidth() * sizeof (juce::uint32);
        auto firstDiffering = top;

        while (firstDiffering < rowBottom
               && std::memcmp (now.getLinePointer (firstDiffering), before.getLinePointer (firstDiffering), lineBytes)
                      == 0)
            ++firstDiffering;

        if (firstDiffering == rowBottom)
            continue;

        for (int left = bounds.getX() / blockSize * blockSize; left < bounds.getRight(); left += blockSize)
        {
            const auto block =
                juce::Rectangle<int> (left, top, blockSize, blockSize).getIntersection (frame.getBounds());

            if (! area.intersects (block))
                continue;

            const auto bytes = (size_t) block.getWidth() * sizeof (juce::uint32);
            int y = block.getY();

            while (y < block.getBottom()
                   && std::memcmp (now.getPixelPointer (left, y), before.getPixelPointer (left, y), bytes) == 0)
                ++y;

            if (y == block.getBottom())
                continue;

            for (; y < block.getBottom(); ++y)
                std::memcpy (before.getPixelPointer (left, y), now.getPixelPointer (left, y), bytes);

            changed.add (block);
        }
    }

    return changed;
}

juce::RectangleList<int> ScaledGameView::changedTextAreas (const juce::Array<TextLayer::PlacedText>& before,
                                                           const juce::Array<TextLayer::PlacedText>& now)
{
    // Where a text went away or came: its old place is drawn again without it, its new one with
    // it. A text that stayed is drawn again only where the pictures under it changed.
    juce::RectangleList<int> areas;

    for (auto& text : before)
        if (! now.contains (text))
            areas.add (text.area);

    for (auto& text : now)
        if (! before.contains (text))
            areas.add (text.area);

    return areas;
}

juce::RectangleList<int> ScaledGameView::childAreas() const
{
    juce::RectangleList<int> areas;

    for (auto* child : game->getChildren())
        if (child->isVisible())
            areas.add (child->getBoundsInParent());

    return areas;
}

juce::Rectangle<int> ScaledGameView::viewAreaOf (juce::Rectangle<int> gameRectangle) const
{
    // One pixel more all round for the seams that blend a changed pixel with its neighbour.
    const auto scale = (float) gameArea.getWidth() / (float) gameWidth;
    return (gameRectangle.toFloat() * scale + gameArea.getPosition().toFloat())
        .getSmallestIntegerContainer()
        .expanded (1)
        .getIntersection (gameArea);
}

void ScaledGameView::paintOverChildren (juce::Graphics& g)
{
    // Drawn over the children, not under them: under them the framework would leave out what
    // the game's opaque overlays cover (it cannot know that the game does not draw itself).
    // The side panel and the help, children too, are left as they drew themselves; only the
    // game's overlays come over the panel.
    juce::Graphics::ScopedSaveState outerState (g);

    if (isHelpShown())
        g.excludeClipRegion (help->getBounds());

    {
        juce::Graphics::ScopedSaveState state (g);

        if (isPanelShown())
            g.excludeClipRegion (sidePanel->getBounds());

        juce::RectangleList<int> around (getLocalBounds());
        around.subtract (gameArea);
        g.setColour (juce::Colours::black);
        g.fillRectList (around);

        // The texts are drawn apart whenever the game is shown at another size than its own in
        // the pixels of the screen (on a screen with finer pixels, at 800 x 600 too).
        RendererPixels pixels (g);

        if (pixels.isValid())
        {
            pixelsPerUnit = pixels.getScale();
            useTextsApart (isEnlarged());
        }

        if (! waiting.isEmpty())
            updateGame();

        drawPictures (g, pixels);
        drawAtSize (g, true, false);
    }

    drawAtSize (g, false, true);
}

void ScaledGameView::drawPictures (juce::Graphics& g, const RendererPixels& pixels)
{
    // Straight into the window's pixels where they can be reached (on a screen with finer
    // pixels, at its own scale), rectangle by rectangle of what the repaint may change.
    if (pixels.isValid())
    {
        auto picture = pixels.toPicture (gameArea);
        scaler.setSizes (gameWidth, gameHeight, picture.getWidth(), picture.getHeight());
        const juce::Image::BitmapData source (frame, juce::Image::BitmapData::readOnly);
        juce::Image::BitmapData out (pixels.getImage(), juce::Image::BitmapData::readWrite);

        for (auto& area : pixels.getClip())
            scaler.scale (source, out, area - picture.getPosition(), picture.getPosition());

        return;
    }

    // Otherwise the enlarged picture is drawn through the context, made only where the context
    // may draw (rectangle by rectangle where they are known: the window's picture on a screen
    // without alpha).
    juce::RectangleList<int> targets;

    if (pixels.isClipKnown())
        targets = pixels.getClipInContext();
    else
        targets.add (g.getClipBounds());

    targets.clipTo (gameArea);
    targets.offsetAll (-gameArea.getPosition());

    if (targets.isEmpty())
        return;

    if (gameArea.getWidth() == gameWidth)
    {
        g.drawImageAt (frame, gameArea.getX(), gameArea.getY());
        return;
    }

    scaler.setSizes (gameWidth, gameHeight, gameArea.getWidth(), gameArea.getHeight());
    const juce::Image::BitmapData source (frame, juce::Image::BitmapData::readOnly);

    if (scaled.getWidth() != gameArea.getWidth() || scaled.getHeight() != gameArea.getHeight())
        scaled = juce::Image (juce::Image::ARGB, gameArea.getWidth(), gameArea.getHeight(), false);

    {
        juce::Image::BitmapData out (scaled, juce::Image::BitmapData::writeOnly);

        for (auto target : targets)
            scaler.scale (source, out, target);
    }

    g.drawImageAt (scaled, gameArea.getX(), gameArea.getY());
}

bool ScaledGameView::isEnlarged() const
{
    return juce::roundToInt ((float) gameArea.getWidth() * pixelsPerUnit) != gameWidth;
}

void ScaledGameView::drawAtSize (juce::Graphics& g, bool withTexts, bool withOverlays)
{
    withTexts = withTexts && textsApart;
    withOverlays = withOverlays && ! childAreas().isEmpty();

    if (! withTexts && ! withOverlays)
        return;

    juce::Graphics::ScopedSaveState state (g);

    if (! g.reduceClipRegion (gameArea))
        return;

    g.setOrigin (gameArea.getPosition());
    g.addTransform (juce::AffineTransform::scale ((float) gameArea.getWidth() / (float) gameWidth));

    // The overlays' pictures are enlarged as pixel art too: each pixel copied, never smoothed.
    if (textsApart || isEnlarged())
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    // In a state of their own, as the framework paints a component: the overlays start from the
    // context's own font and colour, not the last texts'.
    if (withTexts)
    {
        juce::Graphics::ScopedSaveState textState (g);
        texts->paintTexts (g);
    }

    if (! withOverlays)
        return;

    // The overlays, in the order the framework would paint them.
    for (auto* child : game->getChildren())
    {
        if (! child->isVisible())
            continue;

        juce::Graphics::ScopedSaveState childState (g);
        g.addTransform (child->getTransform());

        if (g.reduceClipRegion (child->getBounds()))
        {
            g.setOrigin (child->getPosition());
            child->paintEntireComponent (g, false);
        }
    }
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
