/*
 * Holds the data records of the bonuses: the player's count and state, the balance values, and the
 * pairing of both into group settings. Describe methods list the fields by name, and the validity
 * checks look at the icons alone.
 */
#include "meta/bonuses/bonus_settings.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Game {

namespace {

// An empty list counts as incomplete, and so does one with a single unset icon.
bool AreCompleteBonusIcons(const std::vector<Asset<Sprite>>& icons) {
    return !icons.empty() &&
           std::ranges::all_of(icons, [](const Asset<Sprite>& icon) { return static_cast<bool>(icon); });
}

}  // namespace

std::string BonusPlayerSettings::Icon() const {
    return EnumName(Type);
}

void BonusPlayerSettings::Describe(Fields& fields) {
    fields("CountBonus", CountBonus);
    fields("Type", Type);
    fields("State", State);
}

bool BonusBalanceSettings::IsValid() const {
    return AreCompleteBonusIcons(MarketIcons) && AreCompleteBonusIcons(BriefingIcons);
}

void BonusBalanceSettings::Describe(Fields& fields) {
    fields("UnlockLevel", UnlockLevel);
    fields("Time", Time);
    fields("Multiplier", Multiplier);
    fields("Type", Type);
    fields("MarketIcons", MarketIcons);
    fields("BriefingIcons", BriefingIcons);
}

void BonusSettings::AssociateType() {
    // The player record decides the kind and overwrites the balance record's own. Both pointers
    // must be set.
    BalanceSettings->Type = PlayerSettings->Type;
}

bool BonusSettings::IsBonusBalanceSettingsValid(const BonusBalanceSettings* value) {
    return value && value->IsValid();
}

void BonusSettings::Describe(Fields& fields) {
    fields("PlayerSettings", *PlayerSettings);
    fields("BalanceSettings", *BalanceSettings);
}

BonusGroupSettings::BonusGroupSettings(const std::vector<BonusSettings>& settings) {
    // The entry is a copy, but its pointers are shared, so the type is written to the caller's
    // balance record as well. Both lists keep the input order, so equal indexes belong together.
    for (BonusSettings entry : settings) {
        entry.AssociateType();
        BonusPlayerSettings.push_back(entry.PlayerSettings);
        BonusBalanceSettings.push_back(entry.BalanceSettings);
    }
}

}  // namespace Game
