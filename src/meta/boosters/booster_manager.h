#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "meta/boosters/booster_settings.h"

namespace Game {

class AnalyticsUserProperties;
class BoosterFactory;
class BoosterPromoHandler;
class CheatSystem;
class IBooster;
class ISaveManager;
class NetworkTimeManager;
struct ABTestSettingsChangedSignal;
struct AdSignal;
struct ApplicationPauseSignal;
struct GameStateChangedSignal;
struct LevelGroupChangedSignal;
struct LevelSettingsUpdatedSignal;
struct LoadingPackSignal;
struct SaveReloadSignal;

/// The player's pre-level boosters for the whole run: how many of each kind are owned and how long each may be used
/// without limit, kept in the save. Grants, spends and sets all go through it; it applies the chosen and the
/// unlimited boosters as a level starts. Players in the boosters rework own another set of kinds, and a grant of a
/// kind of the other set goes to its counterpart.
///
///     _boosterManager->IncreaseBoosterCount(BoosterType::SuperWorker, 2);
///     if (_boosterManager->GetBoosterCount(BoosterType::ProductionVan) > 0) { ... }
class BoosterManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    using BoosterTable = std::vector<std::pair<BoosterType, std::shared_ptr<IBooster>>>;

    // The set of kinds

    /// Set by the experiments before the first load.
    void SetIsBoostersReworkCallback(std::function<bool()> callback) { _isBoosterReworkCallback = std::move(callback); }
    bool IsBoostersRework() const;
    const std::vector<BoosterType>& CurrentActiveBoosters() const { return _activeBoosters; }
    /// The counterpart of the kind in the active set.
    BoosterType ConvertToABTestItem(BoosterType booster) const;

    // Asking

    /// Exactly that kind, or null.
    std::shared_ptr<IBooster> GetBooster(BoosterType type) const;
    /// The boosters that may be offered, in table order. The name is historical.
    std::vector<std::shared_ptr<IBooster>> GetBonuses() const;
    std::vector<std::shared_ptr<IBooster>> GetActiveBoosters() const;
    /// A kind drawn among the offered boosters unlocked below the level; callers make sure there is one.
    BoosterType GetRandomBooster(int level) const;
    /// Exactly that kind, 0 when it is not in the active set.
    int GetBoosterCount(BoosterType boosterType) const;
    int GetCountBoosters() const;
    Asset<Sprite> GetMarketIcon(BoosterType type) const;
    Asset<Sprite> GetBriefingIcon(BoosterType type) const;

    // Changing, of the counterpart kind

    void IncreaseBoosterCount(BoosterType boosterType, int count);
    /// Fires `BoosterSpentSignal`, even for a rise.
    void SetBoosterCount(BoosterType boosterType, int count);
    /// Nothing when none is owned.
    void DecreaseBoosterCount(BoosterType boosterType, int count);
    /// Exactly that kind; a kind outside the table is dropped silently.
    void IncreaseBoosterInfinityTime(BoosterType boosterType, float hour);
    /// Exactly that kind. The value is stored as seconds, whatever its name says.
    void SetBoosterInfinityTime(BoosterType boosterType, float hour);

    // The state

    void LoadLastState();
    void SaveCurrentState();
    /// After the player's progress was deleted.
    void Reset();
    void InitUserProperties(AnalyticsUserProperties& userProperties) const;
    void UpdateBoosterUserProperty(AnalyticsUserProperties& userProperties, BoosterType boosterType) const;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    const BoosterGroupSettings* GetGroupSettings();
    std::vector<BoosterPlayerSettings> ReadSavedBoosters(const BoosterGroupSettings& group);
    void ConvertDeprecated(std::vector<BoosterPlayerSettings>& saved) const;
    void BuildTable(const std::vector<BoosterPlayerSettings>& saved, const BoosterGroupSettings& group);
    bool CatchUpInfinityTime();
    IBooster* Find(BoosterType type) const;
    IBooster* FindOrLog(BoosterType kind, int count, std::string_view format) const;
    void ChangeCount(BoosterType kind, int count);
    void ApplyBoosters();
    void ApplyBooster(IBooster& booster);
    void Deselect();
    Asset<Sprite> GetIcon(BoosterType type, const std::vector<Asset<Sprite>> BoosterBalanceSettings::* icons,
                          std::string_view message) const;
    void RegisterCheats();
    void UnregisterCheats();

    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void OnAd(const AdSignal& signal);
    void OnLoadingPack(const LoadingPackSignal& signal);
    void OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& signal);
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnABTestSettingsChanged(const ABTestSettingsChangedSignal& signal);
    void OnLevelGroupChanged(const LevelGroupChangedSignal& signal);

    std::optional<BoosterTable> _boostersDictionary;
    bool _isBoostersStateLoaded = false;
    /// Unlimited boosters stand still while an ad shows and while the pack loading window does.
    bool _isAdShowing = false;
    bool _isPackLoading = false;
    std::vector<BoosterType> _activeBoosters;
    std::vector<std::pair<BoosterType, BoosterType>> _convertDepricatedRules;
    std::vector<BoosterType> _defaultBoosters;
    std::vector<BoosterType> _abTestBoosters;
    std::function<bool()> _isBoosterReworkCallback;

    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<CheatSystem> _cheatSystem;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
    Inject<BoosterGroupTable> _boosterGroupSettings;
    Inject<BoosterPromoHandler> _boosterPromoHandler;
    Inject<BoosterFactory> _boosterFactory;
};

}  // namespace Game
