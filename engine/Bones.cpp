#include "engine/GameEngine.h"
#include "engine/LevelStore.h"

void GameEngine::writeBones()
{
    // The dead wanderer's belongings stay on the cell where it fell.
    while (auto* item = player.inventory.getFirst())
    {
        level.place (item, player.x, player.y);
        player.removeItem (item);
    }

    level.memory.fill (Blank);
    LevelStore().saveLevel (level, levelNumber, Bones::yes);
}
