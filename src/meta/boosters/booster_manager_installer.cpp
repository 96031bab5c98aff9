/*
 * Gathers the designer's booster and bonus records per level group and binds them, with the
 * managers, factories and handlers that use them, into the container. InstallBindings drives
 * everything: ExpandGroups first writes the group assets into BonusesBoostersSettings, and
 * BuildTable then turns that one list into two tables, one for BoosterManager and one for
 * BonusManager. The getters and setters work on the same list, so what they see depends on whether
 * the expansion has run. The scene staging data passes through unchanged, bound for
 * BoosterSceneHandlerInstaller alone.
 */
#include "meta/boosters/booster_manager_installer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/record_asset.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "meta/bonuses/bonus_factory.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_factory.h"
#include "meta/boosters/booster_handler.h"
#include "meta/boosters/booster_manager.h"
#include "meta/boosters/booster_promo_handler.h"
#include "meta/boosters/booster_scene_handler_installer.h"
#include "meta/boosters/booster_signals.h"

namespace Game {

namespace {

// Turns the list into a table keyed by level group. The member pointer picks which half of each
// record goes in, so the same loop serves boosters and bonuses; the Table type has to be named by
// the caller because no argument carries it.
template <class Table, class Entries>
Table BuildTable(const std::vector<SettingsByGroup>& groups, Entries SettingsByGroup::* entries) {
    Table table;
    for (const SettingsByGroup& group : groups) {
        // try_emplace leaves an existing entry alone and reports false, so a repeated group stops
        // the installation instead of one record silently hiding the other.
        if (!table.try_emplace(group.Group, group.*entries).second) {
            throw std::invalid_argument(Format("Two booster and bonus entries for level group {0}", group.Group));
        }
    }
    return table;
}

}  // namespace

void SettingsByGroup::Describe(Fields& fields) {
    fields("Group", Group);
    fields("BonusSettings", BonusSettings);
    fields("BoosterSetting", BoosterSetting);
}

const RecordAsset<GroupedSettings<BoosterSettings>> boosterGroupsAsset("settings/boosters/*");
const RecordAsset<GroupedSettings<BonusSettings>> bonusGroupsAsset("settings/bonuses/*");

void BoosterManagerInstaller::Describe(Fields& fields) {
    fields("BoosterGroups", BoosterGroups);
    fields("BonusGroups", BonusGroups);
    fields("BonusesBoostersSettings", BonusesBoostersSettings);
    fields("SceneBoostersSettings", SceneBoostersSettings);
    fields("SuperWorkerBonusSettings", SuperWorkerBonusSettings);
    fields("TapResourceSettings", TapResourceSettings);
    fields("FireworksBonusSettings", FireworksBonusSettings);
    fields("FireworksBoosterSettings", FireworksBoosterSettings);
}

// Goes through every level group and overwrites that group's half of the list from the asset, so a
// second run replaces records and adds none. An asset that is not set leaves its half as the
// designer wrote it: with only BoosterGroups set, the bonus lists stay untouched.
void BoosterManagerInstaller::ExpandGroups() {
    for (const GameLevelGroup group : EnumValues<GameLevelGroup>()) {
        if (BoosterGroups) {
            SetBoosterSettingsByGroup(group, BoosterGroups->For(group));
        }
        if (BonusGroups) {
            SetBonusSettingsByGroup(group, BonusGroups->For(group));
        }
    }
}

void BoosterManagerInstaller::InstallBindings(DiContainer& container) {
    // Has to come before the BuildTable calls below, which read BonusesBoostersSettings as it
    // stands at that moment.
    ExpandGroups();
    DeclareBonusesSignals(container);
    DeclareBoostersSignals(container);

    container.BindValue(TapResourceSettings).WithId("TapResourceSettings").For<BoosterSceneHandlerInstaller>();
    container.BindValue(SuperWorkerBonusSettings)
        .WithId("SuperWorkerBonusSettings")
        .For<BoosterSceneHandlerInstaller>();
    // The id differs from the field's name here, so whoever injects it must ask for
    // "BoostersSettings".
    container.BindValue(SceneBoostersSettings).WithId("BoostersSettings").For<BoosterSceneHandlerInstaller>();
    // The fireworks settings of the bonus and of the booster have the same C++ type; only the id
    // tells the two apart.
    container.BindValue(FireworksBonusSettings).WithId("FireworksBonusSettings").For<BoosterSceneHandlerInstaller>();
    container.BindValue(FireworksBoosterSettings)
        .WithId("FireworksBoosterSettings")
        .For<BoosterSceneHandlerInstaller>();

    container.Bind<CustomBoosterFactory>().OnlyAs<BoosterFactory>();
    container.Bind<CustomBonusFactory>().OnlyAs<BonusFactory>();

    container.BindValue(BuildTable<BoosterGroupTable>(BonusesBoostersSettings, &SettingsByGroup::BoosterSetting))
        .For<BoosterManager>();
    container.BindValue(BuildTable<BonusGroupTable>(BonusesBoostersSettings, &SettingsByGroup::BonusSettings))
        .For<BonusManager>();
    container.Bind<BoosterManager>();
    container.Bind<BonusManager>();
    container.Bind<BoosterHandler>();
    container.Bind<BoosterPromoHandler>();
}

void BoosterManagerInstaller::DeclareBonusesSignals(DiContainer& container) {
    container.DeclareSignal<BonusStateChangedSignal, CancelBonusSignal, ResumeBonusSignal, UpdateBonusSignal,
                            StartBonusSignal, StopBonusSignal, BonusCountChangedSignal, HammerBonusApplied,
                            BonusAppliedSignal, BonusSpentSignal, BonusAcquireSignal>();
}

void BoosterManagerInstaller::DeclareBoostersSignals(DiContainer& container) {
    container.DeclareSignal<BoosterSpentSignal, BoosterAcquireSignal, BoosterAppliedSignal, BoosterPromoAppliedSignal,
                            BoosterCountChangedSignal, BoosterInfTimeChangedSignal, BoostersStartAppliedSignal,
                            BoostersStopAppliedSignal, PromoBoosterUpdatedSignal>();
}

// Gives the first entry of the group, or null. The pointer leads into the vector, so adding an
// entry may invalidate it.
const SettingsByGroup* BoosterManagerInstaller::Find(GameLevelGroup group) const {
    const auto found = std::ranges::find(BonusesBoostersSettings, group, &SettingsByGroup::Group);
    return found == BonusesBoostersSettings.end() ? nullptr : &*found;
}

// A new entry starts with both lists empty, and adding it may move the others. The returned
// reference is therefore good only until the next addition; the setters below assign through it at
// once.
SettingsByGroup& BoosterManagerInstaller::FindOrAdd(GameLevelGroup group) {
    const auto found = std::ranges::find(BonusesBoostersSettings, group, &SettingsByGroup::Group);
    if (found != BonusesBoostersSettings.end()) {
        return *found;
    }
    return BonusesBoostersSettings.emplace_back(SettingsByGroup{.Group = group});
}

// Falls back to group A only when the group has no entry at all. An entry whose booster list is
// empty counts as found and gives that empty list, which happens when only the bonuses of the
// group were set. Null means that neither the group nor A has an entry.
const std::vector<BoosterSettings>* BoosterManagerInstaller::GetBoosterSettingsByGroup(GameLevelGroup group) const {
    const SettingsByGroup* entry = Find(group);
    entry = entry ? entry : Find(GameLevelGroup::A);
    return entry ? &entry->BoosterSetting : nullptr;
}

const std::vector<BonusSettings>* BoosterManagerInstaller::GetBonusSettingsByGroup(GameLevelGroup group) const {
    const SettingsByGroup* entry = Find(group);
    entry = entry ? entry : Find(GameLevelGroup::A);
    return entry ? &entry->BonusSettings : nullptr;
}

// Replaces the whole booster list of the group and leaves its bonuses alone.
void BoosterManagerInstaller::SetBoosterSettingsByGroup(GameLevelGroup group,
                                                        std::vector<BoosterSettings> boosterSettings) {
    FindOrAdd(group).BoosterSetting = std::move(boosterSettings);
}

void BoosterManagerInstaller::SetBonusSettingsByGroup(GameLevelGroup group, std::vector<BonusSettings> bonusSettings) {
    FindOrAdd(group).BonusSettings = std::move(bonusSettings);
}

const ComponentType<BoosterManagerInstaller> boosterManagerInstallerType;

}  // namespace Game
