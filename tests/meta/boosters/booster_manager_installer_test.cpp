/*
 * Checks how per-group booster settings are merged over a base, edited and looked up, and when a
 * balance record counts as complete. The merged lists keep a booster's player and balance records
 * at the same index, which the first test relies on.
 */
#include "meta/boosters/booster_manager_installer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace testing;

BoosterSettings Entry(BoosterType type, int count, BoosterType designerType = BoosterType::None) {
    BoosterSettings entry;
    *entry.PlayerSettings = BoosterPlayerSettings(count, type);
    entry.BalanceSettings->Type = designerType;
    return entry;
}

TEST(BoosterGroupSettingsTest, AGroupStatesOnlyWhatDiffersAndThePlayerRecordNamesTheBooster) {
    GroupedSettings<BoosterSettings> groups{
        .Base = {Entry(BoosterType::Acceleration, 2), Entry(BoosterType::ProductionVan, 2)},
        .Groups = {
            {GameLevelGroup::C,
             {Entry(BoosterType::ProductionVan, 5, BoosterType::SuperWorker), Entry(BoosterType::QuickResources, 1)}}}};

    // Group C changes the van in place at index 1, from 2 to 5, and appends QuickResources, giving
    // 2 + 1 = 3 entries.
    const BoosterGroupSettings c(groups.For(GameLevelGroup::C));
    ASSERT_EQ(c.BoosterPlayerSettings.size(), 3);
    EXPECT_EQ(c.BoosterPlayerSettings[1]->CountBooster, 5);
    // The designers' record said SuperWorker; the type in the player record, ProductionVan, wins.
    EXPECT_EQ(c.BoosterBalanceSettings[1]->Type, BoosterType::ProductionVan);
    EXPECT_EQ(c.BoosterBalanceSettings[2]->Type, BoosterType::QuickResources);
    EXPECT_EQ(BoosterGroupSettings(groups.For(GameLevelGroup::B)).BoosterPlayerSettings[1]->CountBooster, 2);
}

TEST(BoosterGroupSettingsTest, EditingAGroupAddsItOnceAndAMissingOneFallsBackToA) {
    BoosterManagerInstaller installer;
    installer.SetBoosterSettingsByGroup(GameLevelGroup::A, {Entry(BoosterType::Acceleration, 1)});
    installer.SetBoosterSettingsByGroup(GameLevelGroup::C, {Entry(BoosterType::SuperWorker, 1)});
    // The second edit of C replaces the first, so two groups remain and the count reads 4, not 1.
    installer.SetBoosterSettingsByGroup(GameLevelGroup::C, {Entry(BoosterType::SuperWorker, 4)});

    ASSERT_EQ(installer.BonusesBoostersSettings.size(), 2);
    EXPECT_EQ(installer.GetBoosterSettingsByGroup(GameLevelGroup::C)->at(0).PlayerSettings->CountBooster, 4);
    EXPECT_EQ(installer.GetBoosterSettingsByGroup(GameLevelGroup::E)->at(0).PlayerSettings->Type,
              BoosterType::Acceleration);
}

TEST(BoosterGroupSettingsTest, IconsAreCompleteOnlyWithBothListsFilled) {
    BoosterBalanceSettings balance(3, BoosterType::Acceleration);
    balance.MarketIcons = {Asset<Sprite>("ui/boosters/acceleration")};
    EXPECT_FALSE(balance.IsValid());
    // One empty asset spoils the whole list, even beside a filled one; removing it makes the
    // record valid.
    balance.BriefingIcons = {Asset<Sprite>("ui/boosters/acceleration"), Asset<Sprite>()};
    EXPECT_FALSE(balance.IsValid());
    balance.BriefingIcons.pop_back();
    EXPECT_TRUE(balance.IsValid());
    EXPECT_FALSE(BoosterSettings::IsBoosterBalanceSettingsValid(nullptr));
}

}  // namespace
}  // namespace Game
