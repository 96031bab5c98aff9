#pragma once

namespace Game {

class AdSystem;
class DebugMembers;

/// The read-only rows of the "Ads" tab: every rule of the live-ops ad configuration that the ad system holds. A row
/// is empty while there is no configuration, or while the document that its rule reads is missing.
class AdSettingsDebugRows {
public:
    static constexpr const char* AdsTab = "Ads";
    static constexpr const char* DoubleRewardCategory = "Double Reward";
    static constexpr const char* NonPayersExtraTimeRewardCategory = "Non Payers Extra Time Reward";
    static constexpr const char* PayersExtraTimeRewardCategory = "Payers Extra Time Reward";
    static constexpr const char* LifeRewardCategory = "Life Reward";
    static constexpr const char* NonPayersBoosterRewardCategory = "Non Payers Booster Reward";
    static constexpr const char* PayersBoosterRewardCategory = "Payers Booster Reward";
    static constexpr const char* ChestRewardCategory = "Chest Reward";
    static constexpr const char* NonPayersInterstitialCategory = "Non Payers Interstitial";
    static constexpr const char* PayersInterstitialCategory = "Payers Interstitial";

    static void Describe(DebugMembers& members, const AdSystem& adSystem);

private:
    static void DescribeDoubleReward(DebugMembers& members, const AdSystem& adSystem);
    static void DescribeExtraTime(DebugMembers& members, const AdSystem& adSystem, bool forPayers);
    static void DescribeLifeReward(DebugMembers& members, const AdSystem& adSystem);
    static void DescribeBoosterReward(DebugMembers& members, const AdSystem& adSystem, bool forPayers);
    static void DescribeChestReward(DebugMembers& members, const AdSystem& adSystem);
    static void DescribeInterstitial(DebugMembers& members, const AdSystem& adSystem, bool forPayers);
};

}  // namespace Game
