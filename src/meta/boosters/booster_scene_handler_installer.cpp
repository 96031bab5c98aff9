/*
 * Supplies the container with what the booster staging, the fireworks strike, the bonus handlers
 * and the event-level handler need. `Describe` names the designer-set members, and
 * `InstallBindings` passes them on together with the settings injected into the installer itself.
 * Each value is bound for one consumer, so where it carries an id, that id has to match the one
 * the consumer asks by.
 */
#include "meta/boosters/booster_scene_handler_installer.h"

#include "engine/data/fields.h"
#include "interactables/kinds/van/super_van.h"
#include "interactables/kinds/van/super_van_sublevel_handler.h"
#include "meta/bonuses/acceleration_bonus_handler.h"
#include "meta/bonuses/bonus_availability_handler.h"
#include "meta/bonuses/fireworks_strike_handler.h"
#include "meta/bonuses/quick_resources_bonus_handler.h"
#include "meta/bonuses/super_worker_handler.h"
#include "meta/boosters/booster_scene_handler.h"
#include "meta/boosters/upgrade_building_signal.h"
#include "meta/event_items/event_item_settings.h"
#include "meta/event_items/event_level_handler.h"

namespace Game {

void BoosterSceneHandlerInstaller::Describe(Fields& fields) {
    fields("TapResource", TapResource);
    fields("SparkleSphere", SparkleSphere);
    fields("SparkleUp", SparkleUp);
    fields("EventItem", EventItem);
    fields("SeasonalItem", SeasonalItem);
    fields("EvidencePairs", EvidencePairs);
}

void BoosterSceneHandlerInstaller::InstallBindings(DiContainer& container) {
    container.DeclareSignal<FXUpgradeBuildingSignal>();
    container.DeclareSignal<EventLevelUpdatedSignal>();
    // `BoosterSceneHandler` asks for these three by the same ids in its `Inject` fields, so
    // renaming one here means renaming it there too.
    container.BindValue(*_boostersSettings).WithId("BoostersSettings").For<BoosterSceneHandler>();
    container.BindValue(SparkleSphere).WithId("SparkleSphere").For<BoosterSceneHandler>();
    container.BindValue(SparkleUp).WithId("SparkleUp").For<BoosterSceneHandler>();
    container.Bind<BoosterSceneHandler>().As<IBoosterSceneHandler>();

    container.BindValue(TapResource).WithId("TapResource").For<FireworksStrikeHandler>();
    container.BindValue(*_tapResourceSettings).WithId("TapResourceSettings").For<FireworksStrikeHandler>();
    // The strike handler gets two records of one type, `FireworksStrikeSettings`, so only the ids
    // tell the bonus's numbers from the booster's.
    container.BindValue(*_fireworksBonusSettings).WithId("BonusSettings").For<FireworksStrikeHandler>();
    container.BindValue(*_fireworksBoosterSettings).WithId("BoosterSettings").For<FireworksStrikeHandler>();
    container.Bind<FireworksStrikeHandler>();

    container.Bind<QuickResourcesBonusHandler>();
    // The strike handler above has a `BonusSettings` too; `For` keeps the two apart, and this one
    // carries `ResourceStacks`.
    container.BindValue(*_superWorkerBonusSettings).WithId("BonusSettings").For<SuperWorkerHandler>();
    container.Bind<SuperWorkerHandler>();
    container.BindValue(EventItem).WithId("EventItem").For<EventLevelHandler>();
    container.BindValue(SeasonalItem).WithId("SeasonalItem").For<EventLevelHandler>();
    container.BindValue(EvidencePairs).WithId("EvidencePairs").For<EventLevelHandler>();
    container.Bind<EventLevelHandler>();
    // The production van and its stand-in on a lower sub-level deliver the same collectable.
    container.BindValue(TapResource).For<SuperVan>();
    container.BindValue(TapResource).For<SuperVanSublevelHandler>();
    container.Bind<AccelerationBonusHandler>();
    container.Bind<BonusAvailabilityHandler>();
}

const ComponentType<BoosterSceneHandlerInstaller> boosterSceneHandlerInstallerType;

}  // namespace Game
