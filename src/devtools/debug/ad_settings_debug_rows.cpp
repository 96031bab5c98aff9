#include "devtools/debug/ad_settings_debug_rows.h"

#include <functional>

#include "ads/mediation/ad_settings.h"
#include "ads/mediation/ad_system.h"
#include "devtools/console/debug_members.h"

namespace Game {
namespace {

/// Finds the record that a group of rows reads, or nothing while it or its document is absent.
template <class Record>
using RecordOf = std::function<const Record*(const AdSettings&)>;

/// One group of rows over one record: each row reads a property of it, written as text.
template <class Record>
class AdRows {
public:
    AdRows(DebugMembers& members, const AdSystem& adSystem, std::string category, std::string prefix,
           RecordOf<Record> record)
        : _members(members),
          _adSystem(adSystem),
          _category(std::move(category)),
          _prefix(std::move(prefix)),
          _record(std::move(record)) {}

    template <class Value>
    AdRows& Row(std::string_view member, std::string_view label, Value (Record::*property)() const) {
        const AdSystem* adSystem = &_adSystem;
        RecordOf<Record> record = _record;
        const auto read = [adSystem, record, property]() -> std::string {
            const AdSettings* settings = adSystem->Settings();
            const Record* held = settings ? record(*settings) : nullptr;
            return held ? Engine::ToString((held->*property)()) : std::string();
        };
        _members.Value(_prefix + std::string(member), read,
                       {.Category = _category, .Label = label, .Tab = AdSettingsDebugRows::AdsTab});
        return *this;
    }

private:
    DebugMembers& _members;
    const AdSystem& _adSystem;
    std::string _category;
    std::string _prefix;
    RecordOf<Record> _record;
};

std::string_view PayerPrefix(bool forPayers) {
    return forPayers ? "Payers" : "NonPayers";
}

}  // namespace

void AdSettingsDebugRows::Describe(DebugMembers& members, const AdSystem& adSystem) {
    DescribeDoubleReward(members, adSystem);
    DescribeExtraTime(members, adSystem, false);
    DescribeExtraTime(members, adSystem, true);
    DescribeLifeReward(members, adSystem);
    DescribeBoosterReward(members, adSystem, false);
    DescribeBoosterReward(members, adSystem, true);
    DescribeChestReward(members, adSystem);
    DescribeInterstitial(members, adSystem, false);
    DescribeInterstitial(members, adSystem, true);
}

void AdSettingsDebugRows::DescribeDoubleReward(DebugMembers& members, const AdSystem& adSystem) {
    AdRows<AdSettings>(members, adSystem, DoubleRewardCategory, "DoubleReward",
                       [](const AdSettings& settings) { return settings.DoubleReward() ? &settings : nullptr; })
        .Row("Description", "Description", &AdSettings::DoubleRewardDescription)
        .Row("Enabled", "Is Enabled", &AdSettings::AdDoubleRewardEnabled)
        .Row("MinLevel", "Min Level", &AdSettings::AdDoubleRewardMinLevel)
        .Row("Timeout", "Timeout", &AdSettings::AdDoubleRewardTimeout)
        .Row("HasCountInDay", "Has Count In Day", &AdSettings::AdDoubleRewardHasCountInDay)
        .Row("CountInDay", "Reward Count In Day", &AdSettings::AdDoubleRewardCountInDay)
        .Row("CountInDayForPayers", "Reward Count In Day For Payers", &AdSettings::AdDoubleRewardCountInDayForPayers);
}

void AdSettingsDebugRows::DescribeExtraTime(DebugMembers& members, const AdSystem& adSystem, bool forPayers) {
    const std::string prefix = std::string(PayerPrefix(forPayers)) + "ExtraTime";
    const auto record = [forPayers](const AdSettings& settings) -> const AdExtraTimeReward* {
        const AdExtraTimeReward& view =
            forPayers ? settings.AdExtraTimeRewardForPayers() : settings.AdExtraTimeReward();
        return view.ExtraTimeReward() ? &view : nullptr;
    };
    AdRows<AdExtraTimeReward>(
        members, adSystem, forPayers ? PayersExtraTimeRewardCategory : NonPayersExtraTimeRewardCategory, prefix, record)
        .Row("RewardDescription", "Description", &AdExtraTimeReward::Description)
        .Row("RewardEnabled", "Is Enabled", &AdExtraTimeReward::AdExtraTimeRewardEnabled)
        .Row("Timeout", "Timeout", &AdExtraTimeReward::AdExtraTimeTimeout)
        .Row("FailCount", "Fail Count", &AdExtraTimeReward::AdExtraTimeFailCount)
        .Row("MinLevel", "Min Level", &AdExtraTimeReward::AdExtraTimeMinLevel)
        .Row("IntervalInLevels", "Interval In Levels", &AdExtraTimeReward::AdExtraTimeIntervalInLevels)
        .Row("CountInDay", "Count In Day", &AdExtraTimeReward::AdExtraTimeCountInDay);
}

void AdSettingsDebugRows::DescribeLifeReward(DebugMembers& members, const AdSystem& adSystem) {
    AdRows<AdSettings>(members, adSystem, LifeRewardCategory, "LifeReward",
                       [](const AdSettings& settings) { return settings.LifeReward() ? &settings : nullptr; })
        .Row("Description", "Description", &AdSettings::LifeRewardDescription)
        .Row("Timeout", "Timeout", &AdSettings::AdEnergyTimeout)
        .Row("HasCountInDay", "Has Count In Day", &AdSettings::AdEnergyRewardHasCountInDay)
        .Row("CountInDay", "Count In Day", &AdSettings::AdEnergyRewardCountInDay)
        .Row("CountInDayForPayers", "Count In Day For Payers", &AdSettings::AdEnergyRewardCountInDayForPayers);
}

void AdSettingsDebugRows::DescribeBoosterReward(DebugMembers& members, const AdSystem& adSystem, bool forPayers) {
    const std::string prefix = std::string(PayerPrefix(forPayers)) + "Booster";
    const auto record = [forPayers](const AdSettings& settings) -> const AdBoosterReward* {
        const AdBoosterReward& view = forPayers ? settings.AdBoosterRewardForPayers() : settings.AdBoosterReward();
        return view.BoosterReward() ? &view : nullptr;
    };
    AdRows<AdBoosterReward>(members, adSystem, forPayers ? PayersBoosterRewardCategory : NonPayersBoosterRewardCategory,
                            prefix, record)
        .Row("RewardDescription", "Description", &AdBoosterReward::Description)
        .Row("Enabled", "Is Enabled", &AdBoosterReward::AdBoosterRewardEnabled)
        .Row("HardLevelAccess", "Hard Level Access", &AdBoosterReward::AdBoosterRewardHardLevelAccess)
        .Row("MinLevel", "Min Level", &AdBoosterReward::AdBoosterRewardMinLevel)
        .Row("FailCount", "Fail Count", &AdBoosterReward::AdBoosterRewardFailCount)
        .Row("IntervalInLevels", "Interval In Levels", &AdBoosterReward::AdBoosterRewardIntervalInLevels)
        .Row("HasCountInDay", "Has Count In Day", &AdBoosterReward::AdBoosterRewardHasCountInDay)
        .Row("CountInDay", "Count In Day", &AdBoosterReward::AdBoosterRewardCountInDay);
}

void AdSettingsDebugRows::DescribeChestReward(DebugMembers& members, const AdSystem& adSystem) {
    AdRows<AdSettings>(members, adSystem, ChestRewardCategory, "",
                       [](const AdSettings& settings) { return settings.ChestReward() ? &settings : nullptr; })
        .Row("ChestDescription", "Description", &AdSettings::ChestDescription)
        .Row("DoubleChestMinLevel", "Double Chest Min Level", &AdSettings::AdDoubleChestRewardMinLevel)
        .Row("DoubleChestLevelWithoutAds", "Double Chest Level Without Ads",
             &AdSettings::AdDoubleChestRewardLevelWithoutAds)
        .Row("ChestIntervalInMinutes", "Chest Interval In Minutes", &AdSettings::AdChestIntervalInMinutes)
        .Row("ChestMinimumLevel", "Chest Minimum Level", &AdSettings::AdChestMinimumLevel)
        .Row("ChestHasCountInDay", "Chest Has Count In Day", &AdSettings::AdChestHasCountInDay)
        .Row("ChestCountInDay", "Chest Count In Day", &AdSettings::AdChestCountInDay)
        .Row("ChestCountInDayForPayers", "Chest Count In Day For Payers", &AdSettings::AdChestCountInDayForPayers);
}

void AdSettingsDebugRows::DescribeInterstitial(DebugMembers& members, const AdSystem& adSystem, bool forPayers) {
    const std::string prefix = std::string(PayerPrefix(forPayers)) + "Interstitial";
    const auto record = [forPayers](const AdSettings& settings) -> const AdInterstitial* {
        const AdInterstitial& view = forPayers ? settings.AdInterstitialForPayers() : settings.AdInterstitial();
        return view.Interstitial() ? &view : nullptr;
    };
    AdRows<AdInterstitial>(members, adSystem, forPayers ? PayersInterstitialCategory : NonPayersInterstitialCategory,
                           prefix, record)
        .Row("Description", "Description", &AdInterstitial::Description)
        .Row("Enabled", "Is Enabled", &AdInterstitial::AdInterstitialEnabled)
        .Row("IntervalEnabled", "InterstitialIntervalEnabled", &AdInterstitial::IsAdInterstitialInterval)
        .Row("MinimumLevel", "MinimumLevel", &AdInterstitial::AdInterstitialMinimumLevel)
        .Row("IntervalInLevels", "IntervalInLevels", &AdInterstitial::AdInterstitialIntervalInLevels)
        .Row("SkipFirstHour", "SkipFirstHour", &AdInterstitial::AdInterstitialSkipFirstHour)
        .Row("EachLevelMode", "EachLevelMode", &AdInterstitial::AdInterstitialEachLevelMode)
        .Row("EachLevelModeMinLevel", "EachLevelModeMinLevel", &AdInterstitial::AdInterstitialEachLevelModeMinLevel)
        .Row("EachLevelPassed", "EachLevelPassed", &AdInterstitial::AdInterstitialEachLevelPassed)
        .Row("EachLevelPassedMinLevel", "EachLevelPassedMinLevel",
             &AdInterstitial::AdInterstitialEachLevelPassedMinLevel);
}

}  // namespace Game
