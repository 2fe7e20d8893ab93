/*
 * Registers the commands of the panel and of the quit target with one manager, then gives every
 * command its default keys.
 */
#include "harness/GameCommandSet.h"

GameCommandSet::GameCommandSet()
{
    commands.registerAllCommandsForTarget (&panel);
    commands.registerAllCommandsForTarget (&application);
    // Runs after both registrations, so the defaults reset here include quit's key.
    commands.getKeyMappings()->resetToDefaultMappings();
}
