// The commands of the game itself: each one action of the wanderer, or a choice that a later
// command completes (Apply and Zap wait for a direction or an item), followed by one repaint.

#include "app/CommandTable.h"
#include "app/MainPanel.h"
#include "core/CounterManager.h"
#include "core/Direction.h"
#include "core/MessageLog.h"

using namespace CommandTable;

void MainPanel::dropPendingItemIfGone()
{
    // An item chosen for Apply or Zap may have been used up or dropped since, or a later
    // choice may have come back empty: the pending action is cancelled rather than reaching
    // for an item that may no longer exist.
    if (! engine.player.carries (pendingItem))
    {
        pendingItem = nullptr;
        applyPending = false;
        zapPending = false;
    }
}

void MainPanel::performInPlay (int c)
{
    if (c != showPreviousMessage)
        historyOffset = 0;

    CounterManager::getInstance().add ("Interact");
    MessageLog::getInstance().resetLostHealth();
    dropPendingItemIfGone();

    // clang-format off
    switch (c)
    {
        case rest:                       performRest(); break;
        case CommandTable::goUpstairs:   performStairs (true); break;
        case CommandTable::goDownstairs: performStairs (false); break;
        case pickUp:                     engine.pickUpHere(); break;
        case apply:                      choosePendingItem (applyPending, "Apply in which direction? (hjklyubn. or to an item: i)"); break;
        case wield:                      performWield(); break;
        case drop:                       performDrop(); break;
        case dance:                      engine.danceHere(); break;
        case look:                       engine.lookHere(); break;
        case zap:                        choosePendingItem (zapPending, "Zap in which direction? (hjklyubn. or to an item: i)"); break;
        case showInventory:              performShowInventory(); break;
        case showNextMessage:            break;
        case showPreviousMessage:        ++historyOffset; break;
        case CommandTable::quit:         quit(); return;

        default:
            // The eight moves; Thing and any number without a command change nothing, not even the picture.
            if (directionOf (c) < 0)
                return;

            performDirection (directionOf (c));
            break;
    }
    // clang-format on

    dropPendingItemIfGone();
    repaint();
}

void MainPanel::performWield()
{
    pendingItem = chooseItem();

    if (pendingItem != nullptr)
        engine.player.wield (pendingItem);
}

void MainPanel::performDrop()
{
    if (auto* item = chooseItem())
    {
        // A pending Apply or Zap must not follow the item out of the rucksack.
        engine.dropItem (item);
        dropPendingItemIfGone();
    }
}

void MainPanel::performShowInventory()
{
    // With an Apply pending, the rucksack chooses the item it is applied to.
    if (applyPending)
    {
        performApplyToItem();
    }
    else
    {
        openInventory (false);
        CounterManager::getInstance().add ("Investigate Rucksack");
    }
}

void MainPanel::performStairs (bool up)
{
    CounterManager::getInstance().add (up ? "Go Up" : "Go Down");

    auto& level = engine.level.map;
    auto& player = engine.player;

    if (up && player.x == level.upstairsX && player.y == level.upstairsY)
        engine.goUpstairs();
    else if (! up && player.x == level.downstairsX && player.y == level.downstairsY)
        engine.goDownstairs();
    else
        post (up ? "There's no ladder up here." : "There's no ladder down here.");
}

void MainPanel::choosePendingItem (bool& pendingFlag, const char* prompt)
{
    pendingItem = chooseItem();

    if (pendingItem != nullptr)
    {
        post (prompt);
        pendingFlag = true;
    }
}

void MainPanel::performDirection (int direction)
{
    if (applyPending)
    {
        auto target = juce::Point<int> (engine.player.x, engine.player.y) + Direction::offset (direction);
        applyPending = false;
        engine.applyItemToMonster (target.x, target.y, pendingItem);
    }
    else if (zapPending)
    {
        zapPending = false;
        engine.zapItem (direction, pendingItem);
    }
    else
    {
        engine.movePlayer (direction);
    }
}

void MainPanel::performRest()
{
    // A pending zap is not served by resting: it stays pending.
    if (applyPending)
    {
        applyPending = false;
        engine.applyItemToSelf (pendingItem);
    }
    else
    {
        engine.restPlayer();
    }
}

void MainPanel::performApplyToItem()
{
    auto* target = chooseItem();

    if (target != nullptr)
        engine.applyItemToItem (pendingItem, target);

    applyPending = false;
}
