#pragma once

#include "engine/container/installer.h"
#include "level/vocabulary/map_object_settings.h"
#include "level/vocabulary/resource_stack.h"
#include "meta/bonuses/fireworks_strike_settings.h"
#include "meta/boosters/booster_scene_settings.h"
#include "meta/event_items/event_item_settings.h"

namespace Game {

/// The level's side of boosters and bonuses: the staging at level start, the fireworks strike and the bonus
/// effects, with the project's designer data.
class BoosterSceneHandlerInstaller final : public Installer {
public:
    Asset<Template> TapResource;  ///< What a firework's hit leaves to be tapped, and what the production van delivers.
    /// The ball of sparkles that the staging flies to what a booster favours, and the burst where it lands.
    Asset<Template> SparkleSphere{"fx/player/sparkle_sphere"};
    Asset<Template> SparkleUp{"fx/player/sparkle_up"};
    /// What a cleared object releases while a collect event runs, and a piece of evidence on a seasonal level.
    Asset<Template> EventItem{"objects/drops/event_item"};
    Asset<Template> SeasonalItem{"objects/drops/evidence"};
    /// The pictures of the evidence against each suspect of the seasonal event.
    std::vector<EvidenceCharacterPair> EvidencePairs;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;

private:
    Inject<std::vector<BoosterSceneSettings>> _boostersSettings{"BoostersSettings"};
    Inject<ResourceStacks> _superWorkerBonusSettings{"SuperWorkerBonusSettings"};
    Inject<std::vector<TapResourceTypeSpritePair>> _tapResourceSettings{"TapResourceSettings"};
    Inject<FireworksStrikeSettings> _fireworksBonusSettings{"FireworksBonusSettings"};
    Inject<FireworksStrikeSettings> _fireworksBoosterSettings{"FireworksBoosterSettings"};
};

}  // namespace Game
