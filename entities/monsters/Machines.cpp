/*
 * Breaking the Planetary Engine only posts three lines of lament; nothing is dropped here.
 */
#include "entities/monsters/Machines.h"

#include "core/MessageLog.h"

void PlanetaryEngine::onDeath (GameEngine&)
{
    post ("My God!  You've destroyed the Engine!");
    post ("The planet will never turn again!");
    post ("You've condemned us all to a life of eternal unchanging-ness...");
}
