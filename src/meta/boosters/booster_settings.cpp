/*
 * Lists the fields of the booster records for data exchange, checks that a balance record has its
 * icons, and splits designer entries into the two parallel lists of a level group.
 */
#include "meta/boosters/booster_settings.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Game {

namespace {

// An empty list counts as incomplete; `all_of` alone would answer true for it.
bool AreComplete(const std::vector<Asset<Sprite>>& icons) {
    return !icons.empty() &&
           std::ranges::all_of(icons, [](const Asset<Sprite>& icon) { return static_cast<bool>(icon); });
}

}  // namespace

std::string BoosterPlayerSettings::Icon() const {
    return EnumName(Type);
}

void BoosterPlayerSettings::Describe(Fields& fields) {
    fields("Type", Type);
    fields("CountBooster", CountBooster);
    fields("InfinityTime", InfinityTime);
    fields("LastInfinityTime", LastInfinityTime);
}

bool BoosterBalanceSettings::IsValid() const {
    return AreComplete(MarketIcons) && AreComplete(BriefingIcons);
}

void BoosterBalanceSettings::Describe(Fields& fields) {
    fields("UnlockLevel", UnlockLevel);
    fields("Type", Type);
    fields("MarketIcons", MarketIcons);
    fields("BriefingIcons", BriefingIcons);
}

void BoosterSettings::AssociateType() {
    BalanceSettings->Type = PlayerSettings->Type;
}

bool BoosterSettings::IsBoosterBalanceSettingsValid(const BoosterBalanceSettings* value) {
    return value && value->IsValid();
}

void BoosterSettings::Describe(Fields& fields) {
    fields("PlayerSettings", *PlayerSettings);
    fields("BalanceSettings", *BalanceSettings);
}

BoosterGroupSettings::BoosterGroupSettings(const std::vector<BoosterSettings>& settings) {
    // The copy is shallow: both pointers still lead to the entry's own records, so `AssociateType`
    // writes the kind into those. Pushing in step keeps one index on the same booster in both
    // lists.
    for (BoosterSettings entry : settings) {
        entry.AssociateType();
        BoosterPlayerSettings.push_back(entry.PlayerSettings);
        BoosterBalanceSettings.push_back(entry.BalanceSettings);
    }
}

}  // namespace Game
