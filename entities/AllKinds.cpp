// Every kind of item, monster and scenery in the game, in one list per family. The order fixes
// nothing but the order of the registries: draws pick uniformly and names are unique.

#include "entities/Registries.h"
#include "entities/items/Clothing.h"
#include "entities/items/Minerals.h"
#include "entities/monsters/Bomb.h"
#include "entities/monsters/Elementals.h"
#include "entities/monsters/Foods.h"
#include "entities/monsters/Machines.h"
#include "entities/monsters/Magical.h"
#include "entities/monsters/NethackKinds.h"
#include "entities/monsters/Pets.h"
#include "entities/monsters/Plants.h"
#include "entities/monsters/RockMonster.h"
#include "entities/monsters/SeaCreatures.h"
#include "entities/monsters/Slimy.h"
#include "entities/monsters/Spiders.h"
#include "entities/monsters/Ungulates.h"
#include "entities/monsters/VectorKinds.h"

namespace
{
template <class T>
void item() { getItemConstructors().add (ItemConstructor<T>::instance()); }

template <class T>
void scenery() { getSceneryConstructors().add (SceneryConstructor<T>::instance()); }

template <class T>
void monster() { getMonsterConstructors().add (MonsterConstructor<T>::instance()); }

// Drinks, berries, food, vegetables and pills.
void registerDrinksAndFood()
{
}

// ---------------------------------------------------------------------------------------------

// Hammers, knives, sticks, bats, whackers, guns, glasses and the other tools.
void registerWeaponsToolsAndGuns()
{
}

// ---------------------------------------------------------------------------------------------

// Minerals, gems, boots. The Onion Ring is left out: only a Gravestone makes one.
void registerRocksGemsAndClothing()
{
    item<Coal>();           item<Graphite>();       item<Jet>();            item<Opal>();
    item<Gold>();           item<FoolsGold>();      item<Granite>();        item<Silver>();
    item<Saphire>();        item<Jade>();           item<Diamond>();        item<Glass>();
    item<SpeedyBoots>();    item<StickyBoots>();
}

// ---------------------------------------------------------------------------------------------

void registerSceneryKinds()
{
}

// ---------------------------------------------------------------------------------------------

void registerMonsterKinds()
{
    monster<CastleGhost>();         monster<Dog>();                 monster<Cat>();
    monster<Fire>();                monster<Water>();               monster<Sheep>();
    monster<Ram>();                 monster<Llama>();               monster<AngryTrifle>();
    monster<Haggis>();              monster<RavenousTomato>();      monster<FuriousButter>();
    monster<HungryPlant>();         monster<Triffid>();             monster<AudreyII>();
    monster<IndustrialTank>();      monster<IndustrialPipes>();     monster<IndustrialVat>();
    monster<Midges>();              monster<ZippyZapper>();         monster<Fairy>();
    monster<NethackLichen>();       monster<NethackNewt>();         monster<NethackFloatingEye>();
    monster<RockMonster>();         monster<BikiniWhale>();         monster<Octopus>();
    monster<PsychedelicOctopus>();  monster<Snail>();               monster<AngrySnail>();
    monster<Worm>();                monster<MineFisher>();          monster<GreenBlob>();
    monster<BlueBlob>();            monster<RedBlob>();             monster<PlanetaryEngine>();
    monster<BabySpider>();          monster<MummySpider>();         monster<DaddySpider>();
    monster<Bomb>();                monster<VectorBuzz>();          monster<VectorBoom>();
}
} // namespace

void registerAllConstructors()
{
    registerDrinksAndFood();
    registerWeaponsToolsAndGuns();
    registerRocksGemsAndClothing();
    registerMonsterKinds();
    registerSceneryKinds();
}
