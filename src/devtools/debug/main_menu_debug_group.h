#pragma once

#include <cstdint>

#include "devtools/debug/common_debug_group.h"

namespace Game {

class AdSystem;
class BonusManager;
class BoosterManager;
class CheatSystem;
class CoinManager;
class EnergyManager;
class ISaveManager;
class NetworkTimeManager;
class WindowManager;
enum class BoosterType;
struct DebugSteamDlcReceiveSignal;

/// The options of the menu: the economy, the developer's time offset, the store flags of the build, the logger's
/// filters, the save keys of past migrations, the desktop store's DLC records, and every ad rule of the live-ops
/// configuration on a tab of its own. Its boosters and DLCs come as dynamic options.
class MainMenuDebugGroup final : public CommonDebugGroup {
public:
    static constexpr const char* BoostersCategory = "Boosters";
    static constexpr const char* SteamDlcCategory = "Steam DLC";
    static constexpr const char* MigrationCategory = "Migration";
    static constexpr const char* CategoryAdSystem = "Ad System";
    static constexpr const char* CategoryGameContextMarket = "Game Context - Market";
    static constexpr const char* OptionsTab = "Options";

    std::vector<std::uint32_t> SteamDlcReceivedIds;

    bool IsNeedActivate(GameState state) override;
    void Init() override;
    void DeInit() override;
    void DescribeMembers(DebugMembers& members) override;

    // Ad system
    static std::string AdSystemPlatform();
    static bool AdSystemIsAdNetworkEnabled();
    static bool AdSystemIsAdvertisingTrackingEnabled();

    // Economy
    int ChestStarsAmount() const;
    void SetChestStarsAmount(int value);
    void IncreaseStarChestSerialNumber();
    int CoinsAmount() const;
    void SetCoinsAmount(int value);
    int FailCount() const;
    void SetFailCount(int value);
    void AddLife();
    void LoseAllLife();
    void AddEndless3mLife();
    void AddEndless30mLife();

    // Signals to the menu's windows and the teams
    void ResetHelpRequestTime();
    void GetChest();
    void ResetChests();

    // Migration
    void RemoveMigrationKey();
    int LevelsCountToShowCounter() const;
    void SetLevelsCountToShowCounterTo2();
    void SetSkipConditionToStartTest();
    void RemoveSkipConditionToStartTest();
    void SetAnalyticsStartVersionTo2_11() { SetAnalyticsStartVersion("2.11"); }
    void SetAnalyticsStartVersionTo2_12() { SetAnalyticsStartVersion("2.12"); }
    void SetAnalyticsStartVersionTo2_13() { SetAnalyticsStartVersion("2.13"); }
    void RemoveAnalyticsStartVersion();

    // Other
    static void ForceCrash();
    void FontCurrencyCheck();
    static void LogAll();
    static void LogAllBrainCloud();
    static void LogOnlyErrors();
    void RemoveSteamDlcInfo();

    // Time
    std::string Date() const;
    std::string Time() const;
    std::string DateWithTimeZone() const;
    std::string TimeWithTimeZone() const;
    void ResetTimeOffset();
    void AddHourTimeOffset() { ChangeTimeOffset(1); }
    void AddDayTimeOffset() { ChangeTimeOffset(24); }
    void SubDayTimeOffset() { ChangeTimeOffset(-24); }
    void SubHourTimeOffset() { ChangeTimeOffset(-1); }

private:
    void DescribeEconomy(DebugMembers& members);
    void DescribeMigration(DebugMembers& members);
    void DescribeOther(DebugMembers& members);
    void DescribeTime(DebugMembers& members);
    static void DescribeMarket(DebugMembers& members);

    void ResetAllBoosters();
    void AddToAllBoosters();
    void AddBoosterInfinity(BoosterType type);
    void AddSteamDlcOptions();
    void AddSteamDlcOption(std::uint32_t id, std::function<void()> action);
    void RemoveSteamDlc(std::uint32_t id);
    void OnSteamDlcReceive(const DebugSteamDlcReceiveSignal& signal);
    void SetAnalyticsStartVersion(const std::string& version);
    void ChangeTimeOffset(int hours);

    Inject<AdSystem> _adSystem;
    InjectOptional<SignalBus> _signalBus;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<WindowManager> _windowManager;
    Inject<BoosterManager> _boosterManager;
    Inject<BonusManager> _bonusManager;
    Inject<ISaveManager> _saveManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    /// Holds the difficulty's own fail-count cheat, which the "FailCount" edit runs.
    Inject<CheatSystem> _cheatSystem;
};

}  // namespace Game
