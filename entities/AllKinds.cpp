// Every kind of item, monster and scenery in the game, in one list per family. The order fixes
// nothing but the order of the registries: draws pick uniformly and names are unique.

#include "entities/Registries.h"

template <class T>
static ItemConstructorBase& item() { return ItemConstructor<T>::instance(); }
template <class T>
static MonsterConstructorBase& monster() { return MonsterConstructor<T>::instance(); }
template <class T>
static SceneryConstructorBase& scenery() { return SceneryConstructor<T>::instance(); }

void registerAllConstructors()
{
    auto& items = getItemConstructors();
    auto& monsters = getMonsterConstructors();
    auto& sceneryKinds = getSceneryConstructors();

    juce::ignoreUnused (items, monsters, sceneryKinds);
}
