#include "engine/GameEngine.h"
#include "records/LevelStore.h"

void GameEngine::writeBones()
{
    // The dead wanderer's belongings stay on the cell where it fell.
    while (auto* item = player.inventory.getFirst())
    {
        item->x = player.x;
        item->y = player.y;
        level.items.add (item);
        player.removeItem (item);
    }

    level.memory.fill (Blank);
    LevelStore().saveLevel (level, levelNumber, true);
}
