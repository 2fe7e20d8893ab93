#pragma once

/** Every kind of item, creature and scenery in the game, one list per family. */
namespace AllKinds
{
/** Adds every kind to its registry in the one fixed order; a second call adds nothing. */
void registerEveryKind();
} // namespace AllKinds
