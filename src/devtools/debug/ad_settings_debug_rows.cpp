/*
 * Lists the ad settings as read-only rows on the ads tab, in groups by reward and for
 * interstitials, some of them given once for non-payers and once for payers. Each group's method
 * opens an AdRows over a record and chains one call per property, and each call hands DebugMembers
 * a getter. On every read the getter goes from the ad system to its settings to the record, so
 * rows can be listed before the settings exist and stay blank until then. The ad system must
 * outlive the listed options, as their getters hold a plain pointer to it.
 */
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

/// A member's name in the non-payers' group and in the payers'.
struct PayerNames {
    // The two names have to differ, since the console view refreshes rows by member name and a
    // shared one would reread both groups.
    std::string_view NonPayers;
    std::string_view Payers;
};

/// One group of rows over one record: each row reads a property of it, written as text.
template <class Record>
class AdRows {
public:
    // An AdRows lives only for the chain of calls that fills one group; whatever a row needs later
    // is copied into its getter.
    AdRows(DebugMembers& members, const AdSystem& adSystem, std::string_view category, RecordOf<Record> record,
           bool forPayers = false)
        : _members(members),
          _adSystem(adSystem),
          _category(category),
          _record(std::move(record)),
          _forPayers(forPayers) {}

    template <class Value>
    AdRows& Row(std::string_view member, std::string_view label, Value (Record::*property)() const) {
        // The getter outlives this object, so it takes the ad system's address and copies of the
        // finder and the property; capturing this would leave it dangling.
        const AdSystem* adSystem = &_adSystem;
        // The spelled-out return type lets a blank and a value share one lambda, and makes each
        // option a text value whatever type the property has.
        const auto read = [adSystem, record = _record, property]() -> std::string {
            const AdSettings* settings = adSystem->Settings();
            // The property is called only when both the settings and the record are there; a null
            // at either step reads as blank text.
            const Record* held = settings ? record(*settings) : nullptr;
            return held ? Engine::ToString((held->*property)()) : std::string();
        };
        // Naming the tab overrides the container's default, so the rows land on the ads tab
        // whichever container lists them.
        _members.Value(member, read, {.Category = _category, .Label = label, .Tab = AdSettingsDebugRows::AdsTab});
        return *this;
    }

    // Takes the name that fits the group: the extra time's Timeout row becomes
    // "PayersExtraTimeTimeout" with the flag set and "NonPayersExtraTimeTimeout" without it. The
    // label is the same for both, so the two categories must differ, or pins could not tell the
    // rows apart.
    template <class Value>
    AdRows& PayerRow(const PayerNames& members, std::string_view label, Value (Record::*property)() const) {
        return Row(_forPayers ? members.Payers : members.NonPayers, label, property);
    }

private:
    DebugMembers& _members;
    const AdSystem& _adSystem;
    std::string_view _category;
    RecordOf<Record> _record;
    // Chooses names only. The record finder holds its own flag, and the two must agree, or one
    // group's values would show under the other's names.
    bool _forPayers;
};

/// The settings themselves, while the document that the rows read is there.
template <class Document>
RecordOf<AdSettings> While(const Document* (AdSettings::*document)() const) {
    // Gives back the settings and not the document, because the rows call properties of
    // AdSettings; the document is only checked for being there. While LifeReward() returns null,
    // for one, all the life rows read as blank.
    return [document](const AdSettings& settings) { return (settings.*document)() ? &settings : nullptr; };
}

}  // namespace

// The order of these calls is the order of the options, as DebugMembers appends them and gives
// each the same sort priority, 0.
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
    // The payers' daily count is a property of the same record, so it is one more row here and not
    // a second group.
    AdRows<AdSettings>(members, adSystem, DoubleRewardCategory, While(&AdSettings::DoubleReward))
        .Row("DoubleRewardDescription", "Description", &AdSettings::DoubleRewardDescription)
        .Row("DoubleRewardEnabled", "Is Enabled", &AdSettings::AdDoubleRewardEnabled)
        .Row("DoubleRewardMinLevel", "Min Level", &AdSettings::AdDoubleRewardMinLevel)
        .Row("DoubleRewardTimeout", "Timeout", &AdSettings::AdDoubleRewardTimeout)
        .Row("DoubleRewardHasCountInDay", "Has Count In Day", &AdSettings::AdDoubleRewardHasCountInDay)
        .Row("DoubleRewardCountInDay", "Reward Count In Day", &AdSettings::AdDoubleRewardCountInDay)
        .Row("DoubleRewardCountInDayForPayers", "Reward Count In Day For Payers",
             &AdSettings::AdDoubleRewardCountInDayForPayers);
}

void AdSettingsDebugRows::DescribeExtraTime(DebugMembers& members, const AdSystem& adSystem, bool forPayers) {
    const auto record = [forPayers](const AdSettings& settings) -> const AdExtraTimeReward* {
        // Both accessors must return references to objects that outlast this call, as the view's
        // address is handed out below; a view returned by value would be gone by then.
        const AdExtraTimeReward& view =
            forPayers ? settings.AdExtraTimeRewardForPayers() : settings.AdExtraTimeReward();
        return view.ExtraTimeReward() ? &view : nullptr;
    };
    using Reward = AdExtraTimeReward;
    // The flag settles the category, the record and the names together, so a call with true reads
    // the payers' view and takes the second name of each pair.
    AdRows<Reward>(members, adSystem, forPayers ? PayersExtraTimeRewardCategory : NonPayersExtraTimeRewardCategory,
                   record, forPayers)
        .PayerRow({"NonPayersExtraTimeRewardDescription", "PayersExtraTimeRewardDescription"}, "Description",
                  &Reward::Description)
        .PayerRow({"NonPayersExtraTimeRewardEnabled", "PayersExtraTimeRewardEnabled"}, "Is Enabled",
                  &Reward::AdExtraTimeRewardEnabled)
        .PayerRow({"NonPayersExtraTimeTimeout", "PayersExtraTimeTimeout"}, "Timeout", &Reward::AdExtraTimeTimeout)
        .PayerRow({"NonPayersExtraTimeFailCount", "PayersExtraTimeFailCount"}, "Fail Count",
                  &Reward::AdExtraTimeFailCount)
        .PayerRow({"NonPayersExtraTimeMinLevel", "PayersExtraTimeMinLevel"}, "Min Level", &Reward::AdExtraTimeMinLevel)
        .PayerRow({"NonPayersExtraTimeIntervalInLevels", "PayersExtraTimeIntervalInLevels"}, "Interval In Levels",
                  &Reward::AdExtraTimeIntervalInLevels)
        .PayerRow({"NonPayersExtraTimeCountInDay", "PayersExtraTimeCountInDay"}, "Count In Day",
                  &Reward::AdExtraTimeCountInDay);
}

void AdSettingsDebugRows::DescribeLifeReward(DebugMembers& members, const AdSystem& adSystem) {
    // The rows say Life where the timeout and count properties say Energy; the strings don't
    // select the property, the member pointer does.
    AdRows<AdSettings>(members, adSystem, LifeRewardCategory, While(&AdSettings::LifeReward))
        .Row("LifeRewardDescription", "Description", &AdSettings::LifeRewardDescription)
        .Row("LifeRewardTimeout", "Timeout", &AdSettings::AdEnergyTimeout)
        .Row("LifeRewardHasCountInDay", "Has Count In Day", &AdSettings::AdEnergyRewardHasCountInDay)
        .Row("LifeRewardCountInDay", "Count In Day", &AdSettings::AdEnergyRewardCountInDay)
        .Row("LifeRewardCountInDayForPayers", "Count In Day For Payers",
             &AdSettings::AdEnergyRewardCountInDayForPayers);
}

void AdSettingsDebugRows::DescribeBoosterReward(DebugMembers& members, const AdSystem& adSystem, bool forPayers) {
    const auto record = [forPayers](const AdSettings& settings) -> const AdBoosterReward* {
        const AdBoosterReward& view = forPayers ? settings.AdBoosterRewardForPayers() : settings.AdBoosterReward();
        // Checked on the chosen view, so one group can be blank while the other shows its values.
        return view.BoosterReward() ? &view : nullptr;
    };
    using Reward = AdBoosterReward;
    // Count In Day is read whatever Has Count In Day says, as each row calls its own property.
    AdRows<Reward>(members, adSystem, forPayers ? PayersBoosterRewardCategory : NonPayersBoosterRewardCategory, record,
                   forPayers)
        .PayerRow({"NonPayersBoosterRewardDescription", "PayersBoosterRewardDescription"}, "Description",
                  &Reward::Description)
        .PayerRow({"NonPayersBoosterEnabled", "PayersBoosterEnabled"}, "Is Enabled", &Reward::AdBoosterRewardEnabled)
        .PayerRow({"NonPayersBoosterHardLevelAccess", "PayersBoosterHardLevelAccess"}, "Hard Level Access",
                  &Reward::AdBoosterRewardHardLevelAccess)
        .PayerRow({"NonPayersBoosterMinLevel", "PayersBoosterMinLevel"}, "Min Level", &Reward::AdBoosterRewardMinLevel)
        .PayerRow({"NonPayersBoosterFailCount", "PayersBoosterFailCount"}, "Fail Count",
                  &Reward::AdBoosterRewardFailCount)
        .PayerRow({"NonPayersBoosterIntervalInLevels", "PayersBoosterIntervalInLevels"}, "Interval In Levels",
                  &Reward::AdBoosterRewardIntervalInLevels)
        .PayerRow({"NonPayersBoosterHasCountInDay", "PayersBoosterHasCountInDay"}, "Has Count In Day",
                  &Reward::AdBoosterRewardHasCountInDay)
        .PayerRow({"NonPayersBoosterCountInDay", "PayersBoosterCountInDay"}, "Count In Day",
                  &Reward::AdBoosterRewardCountInDay);
}

void AdSettingsDebugRows::DescribeChestReward(DebugMembers& members, const AdSystem& adSystem) {
    // One check of ChestReward() covers the double chest rows and the plain chest rows, so they go
    // blank together.
    AdRows<AdSettings>(members, adSystem, ChestRewardCategory, While(&AdSettings::ChestReward))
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
    const auto record = [forPayers](const AdSettings& settings) -> const AdInterstitial* {
        const AdInterstitial& view = forPayers ? settings.AdInterstitialForPayers() : settings.AdInterstitial();
        // With no Interstitial() behind the payers' view, reading "PayersInterstitialMinimumLevel"
        // ends here with a null and shows blank text, and AdInterstitialMinimumLevel is not
        // called.
        return view.Interstitial() ? &view : nullptr;
    };
    using Rule = AdInterstitial;
    // Some labels here are written without spaces. A label becomes the option's name, by which a
    // pin is remembered along with the category, so rewording one loses the pins kept under the
    // old text.
    AdRows<Rule>(members, adSystem, forPayers ? PayersInterstitialCategory : NonPayersInterstitialCategory, record,
                 forPayers)
        .PayerRow({"NonPayersInterstitialDescription", "PayersInterstitialDescription"}, "Description",
                  &Rule::Description)
        .PayerRow({"NonPayersInterstitialEnabled", "PayersInterstitialEnabled"}, "Is Enabled",
                  &Rule::AdInterstitialEnabled)
        .PayerRow({"NonPayersInterstitialIntervalEnabled", "PayersInterstitialIntervalEnabled"},
                  "InterstitialIntervalEnabled", &Rule::IsAdInterstitialInterval)
        .PayerRow({"NonPayersInterstitialMinimumLevel", "PayersInterstitialMinimumLevel"}, "MinimumLevel",
                  &Rule::AdInterstitialMinimumLevel)
        .PayerRow({"NonPayersInterstitialIntervalInLevels", "PayersInterstitialIntervalInLevels"}, "IntervalInLevels",
                  &Rule::AdInterstitialIntervalInLevels)
        .PayerRow({"NonPayersInterstitialSkipFirstHour", "PayersInterstitialSkipFirstHour"}, "SkipFirstHour",
                  &Rule::AdInterstitialSkipFirstHour)
        .PayerRow({"NonPayersInterstitialEachLevelMode", "PayersInterstitialEachLevelMode"}, "EachLevelMode",
                  &Rule::AdInterstitialEachLevelMode)
        .PayerRow({"NonPayersInterstitialEachLevelModeMinLevel", "PayersInterstitialEachLevelModeMinLevel"},
                  "EachLevelModeMinLevel", &Rule::AdInterstitialEachLevelModeMinLevel)
        .PayerRow({"NonPayersInterstitialEachLevelPassed", "PayersInterstitialEachLevelPassed"}, "EachLevelPassed",
                  &Rule::AdInterstitialEachLevelPassed)
        .PayerRow({"NonPayersInterstitialEachLevelPassedMinLevel", "PayersInterstitialEachLevelPassedMinLevel"},
                  "EachLevelPassedMinLevel", &Rule::AdInterstitialEachLevelPassedMinLevel);
}

}  // namespace Game
