// Every kind of item, monster and scenery in the game, in one list per family. The order fixes
// nothing but the order of the registries: draws pick uniformly and names are unique.

#include "entities/AllKinds.h"

#include "engine/Registries.h"
#include "entities/items/Bats.h"
#include "entities/items/Berries.h"
#include "entities/items/Blades.h"
#include "entities/items/Clothing.h"
#include "entities/items/Drinks.h"
#include "entities/items/Examiners.h"
#include "entities/items/Food.h"
#include "entities/items/Guns.h"
#include "entities/items/Hammers.h"
#include "entities/items/Minerals.h"
#include "entities/items/Sticks.h"
#include "entities/items/Tools.h"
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
#include "entities/scenery/Bush.h"
#include "entities/scenery/Gravestone.h"
#include "entities/scenery/Hole.h"
#include "entities/scenery/Sign.h"

namespace
{
// Each helper adds the single factory instance of one kind to its family's registry. The registry
// keeps that address and ignores a second add of the same instance, so registering everything
// twice changes nothing.
template <class T>
void item()
{
    // Within a family, the call order here becomes the registry index. createByName scans in that
    // order, and createRandom's uniform index draw lands on it.
    getItemConstructors().add (ItemConstructor<T>::instance());
}

template <class T>
void scenery()
{
    getSceneryConstructors().add (SceneryConstructor<T>::instance());
}

template <class T>
void monster()
{
    getMonsterConstructors().add (MonsterConstructor<T>::instance());
}

// Drinks, berries, food, vegetables and pills.
void registerDrinksAndFood()
{
    // clang-format off
    item<Whisky>();             item<Ale>();                item<Lager>();
    // The starting rucksack and monster drops look kinds up by name, so any kind they ask for has
    // to be added to the item registry by one of these calls first.
    item<Vodka>();              item<RedWine>();            item<WhiteWine>();
    item<RoseWine>();           item<Champagne>();          item<IrnBru>();
    item<Lemonade>();           item<Melonade>();           item<OrangeJuice>();
    item<AppleJuice>();         item<BottledWater>();       item<BrainJuice>();
    item<StupidJuice>();        item<BefuddlementJuice>();  item<Poison>();
    item<Blackberry>();         item<Blueberry>();          item<Raspberry>();
    item<Strawberry>();         item<Elderberry>();         item<Gooseberry>();
    item<Blackcurrant>();       item<Grape>();              item<Redcurrant>();
    item<Bramble>();            item<Evilberry>();          item<Magicberry>();
    item<Cake>();               item<Trifle>();             item<YuleLog>();
    item<CheeseSandwich>();     item<WeakLemonDrink>();     item<NethackFoodRation>();
    item<CastleEctoplasm>();    item<VectorPillGreen>();    item<VectorPillRed>();
    item<Potato>();             item<Carrot>();             item<Onion>();
    item<Tomato>();             item<Lettuce>();            item<Cabbage>();
    // clang-format on
}

// ---------------------------------------------------------------------------------------------

// Hammers, knives, sticks, bats, whackers, guns, glasses and the other tools. The Water Pistol
// and the Broken Omniwhacker are left out: the game never makes them.
void registerWeaponsToolsAndGuns()
{
    // clang-format off
    item<Hammer>();                 item<Mallet>();                 item<Sledgehammer>();
    item<IndustrialGirder>();       item<SharpKnife>();             item<ButterKnife>();
    item<ButcherKnife>();           item<KitchenKnife>();           item<UpsideDownKnife>();
    item<Spade>();                  item<PointyStick>();            item<Pencil>();
    item<WoodenDagger>();           item<WoodenSword>();            item<CricketBat>();
    item<CricketBatWithNails>();    item<BigBat>();                 item<Raygun>();
    item<GooGun>();                 item<Omniwhacker>();            item<SuperOmniwhacker>();
    item<MagnifyingGlass>();        item<SuperMagnifyingGlass>();   item<Glasses>();
    item<Newspaper>();              item<Plaster>();
    // clang-format on
}

// ---------------------------------------------------------------------------------------------

// Minerals, gems, boots. The Onion Ring is left out: only a Gravestone makes one.
void registerRocksGemsAndClothing()
{
    // clang-format off
    item<Coal>();           item<Graphite>();       item<Jet>();            item<Opal>();
    item<Gold>();           item<FoolsGold>();      item<Granite>();        item<Silver>();
    item<Saphire>();        item<Jade>();           item<Diamond>();        item<Glass>();
    item<SpeedyBoots>();    item<StickyBoots>();
    // clang-format on
}

// ---------------------------------------------------------------------------------------------

void registerSceneryKinds()
{
    // These four scenery kinds are all that createRandom for scenery can choose from.
    scenery<Bush>();
    scenery<Gravestone>();
    scenery<Hole>();
    scenery<Sign>();
}

// ---------------------------------------------------------------------------------------------

void registerMonsterKinds()
{
    // clang-format off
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
    // clang-format on
}
} // namespace

void AllKinds::registerEveryKind()
{
    // The three item groups run one after another, so together they fix the item registry's order.
    // Monsters and scenery have registries of their own, so their place in this sequence changes
    // no item index.
    registerDrinksAndFood();
    registerWeaponsToolsAndGuns();
    registerRocksGemsAndClothing();
    registerMonsterKinds();
    registerSceneryKinds();
}
