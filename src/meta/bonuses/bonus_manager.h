#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "meta/bonuses/bonus_settings.h"

namespace Game {

class AnalyticsUserProperties;
class BonusFactory;
class IBonus;
class ISaveManager;
struct ABTestSettingsChangedSignal;
struct ApplicationPauseSignal;
struct GameStateChangedSignal;
struct LevelGroupChangedSignal;
struct SaveReloadSignal;

/// The player's in-level bonuses for the whole run: one bonus object per kind of the active set, with the counts
/// kept in the save. Players in the boosters rework own another set of kinds; every change first maps the kind to its
/// counterpart, and the counts of retired kinds are moved to their successors.
///
///     _bonusManager->IncreaseBonusCount(BonusType::QuickResources, 1);
///     for (const auto& bonus : _bonusManager->GetBonuses()) { ... }
class BonusManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    using BonusTable = std::vector<std::pair<BonusType, std::shared_ptr<IBonus>>>;

    // The set of kinds

    void SetIsBoostersReworkCallback(std::function<bool()> callback) { _isBoosterReworkCallback = std::move(callback); }
    bool IsBoostersRework() const;
    const std::vector<BonusType>& CurrentActiveBonuses() const { return _activeBonuses; }
    const std::vector<BonusType>& GetActiveBonusTypes() const { return _activeBonuses; }
    BonusType ConvertToABTestItem(BonusType type) const;

    // Asking, of exactly the kind

    std::shared_ptr<IBonus> GetBonus(BonusType type) const;
    /// The bonuses that may be offered, in table order.
    std::vector<std::shared_ptr<IBonus>> GetBonuses() const;
    int GetBonusCount(BonusType type) const;
    int GetCountBonuses() const;
    Asset<Sprite> GetMarketIcon(BonusType type) const;
    Asset<Sprite> GetBriefingIcon(BonusType type) const;
    /// The designer records of the save's level group.
    std::vector<std::shared_ptr<BonusPlayerSettings>> GetPlayerSettings();
    std::vector<std::shared_ptr<BonusBalanceSettings>> GetBalanceSettings();

    // Changing, of the counterpart kind

    /// Fires `BonusSpentSignal`, even for a rise.
    void SetBonusCount(BonusType type, int count);
    void IncreaseBonusCount(BonusType type, int count);
    /// Nothing when none is owned. A larger decrease leaves the count below 0 until the next load.
    void DecreaseBonusCount(BonusType type, int count);

    // The state

    void LoadLastState();
    void SaveCurrentState();
    void Reset();
    void InitUserProperties(AnalyticsUserProperties& userProperties) const;
    void UpdateBonusUserProperty(AnalyticsUserProperties& userProperties, BonusType type) const;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    const BonusGroupSettings* GetGroupSettings();
    std::vector<BonusPlayerSettings> ReadSavedBonuses(const BonusGroupSettings& group);
    void ConvertRetired(std::vector<BonusPlayerSettings>& saved) const;
    void DisposeBonuses();
    IBonus* Find(BonusType type) const;
    IBonus* FindOrLog(BonusType kind, int count, std::string_view format) const;
    void AfterCountChange();
    Asset<Sprite> GetIcon(BonusType type, const std::vector<Asset<Sprite>> BonusBalanceSettings::* icons,
                          std::string_view message) const;

    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void OnLevelGroupChanged(const LevelGroupChangedSignal& signal);
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnABTestSettingsChanged(const ABTestSettingsChangedSignal& signal);

    std::optional<BonusTable> _bonusesDictionary;
    bool _isBonusesStateLoaded = false;
    std::vector<BonusType> _activeBonuses;
    std::vector<std::pair<BonusType, BonusType>> _convertationRules;
    std::vector<BonusType> _defaultBonuses;
    std::vector<BonusType> _abTestBonuses;
    std::function<bool()> _isBoosterReworkCallback;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<BonusGroupTable> _bonusGroupSettings;
    Inject<BonusFactory> _bonusFactory;
};

}  // namespace Game
