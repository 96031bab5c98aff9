#pragma once

#include "engine/container/installer.h"
#include "level/vocabulary/map_object_settings.h"
#include "level/vocabulary/resource_stack.h"
#include "meta/bonuses/bonus_settings.h"
#include "meta/bonuses/fireworks_strike_settings.h"
#include "meta/boosters/booster_scene_settings.h"
#include "meta/boosters/booster_settings.h"
#include "meta/boosters/grouped_settings.h"

namespace Game {

/// The designer's boosters and bonuses of one level group.
struct SettingsByGroup {
    GameLevelGroup Group = GameLevelGroup::A;
    std::vector<Game::BonusSettings> BonusSettings;
    std::vector<BoosterSettings> BoosterSetting;

    void Describe(Fields& fields);
};

/// Boosters and bonuses for the whole run: the managers, their factories and the level start's handlers, with the
/// designer's records by level group, and the staging data that the level scene takes over.
class BoosterManagerInstaller final : public Installer {
public:
    /// The designer's records of every level group, which fill `BonusesBoostersSettings` when set.
    Asset<GroupedSettings<BoosterSettings>> BoosterGroups;
    Asset<GroupedSettings<Game::BonusSettings>> BonusGroups;
    std::vector<SettingsByGroup> BonusesBoostersSettings;
    std::vector<BoosterSceneSettings> SceneBoostersSettings;
    ResourceStacks SuperWorkerBonusSettings;  ///< The super worker's discounts.
    std::vector<TapResourceTypeSpritePair> TapResourceSettings;
    FireworksStrikeSettings FireworksBonusSettings;
    FireworksStrikeSettings FireworksBoosterSettings;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;

    /// Those of group A when the group has none.
    const std::vector<BoosterSettings>* GetBoosterSettingsByGroup(GameLevelGroup group) const;
    const std::vector<Game::BonusSettings>* GetBonusSettingsByGroup(GameLevelGroup group) const;
    void SetBoosterSettingsByGroup(GameLevelGroup group, std::vector<BoosterSettings> boosterSettings);
    void SetBonusSettingsByGroup(GameLevelGroup group, std::vector<Game::BonusSettings> bonusSettings);

    static void DeclareBoostersSignals(DiContainer& container);
    static void DeclareBonusesSignals(DiContainer& container);

private:
    void ExpandGroups();
    const SettingsByGroup* Find(GameLevelGroup group) const;
    SettingsByGroup& FindOrAdd(GameLevelGroup group);
};

}  // namespace Game
