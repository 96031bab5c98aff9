#pragma once

#include "core/prelude.h"
#include "engine/data/date_time.h"
#include "level/states/game_state.h"
#include "meta/lives/energy_settings.h"

namespace Game {

class CheatSystem;
class GameManager;
class ISaveManager;
class NetworkTimeManager;
struct ApplicationPauseSignal;
struct GameStateChangedSignal;
struct NetworkTimeReloadedSignal;
struct SaveReloadSignal;

/// The player's lives: a level left without a win costs `EnergyPerGame` of them, and they come back one at a time
/// every `RestTime` minutes of the trusted clock, up to a maximum that rewards raise. An infinite window fills them and
/// makes levels free until it runs out. Every change is saved and announced with `EnergyCountChangedSignal`.
///
/// The record is loaded again whenever the clock is set, so the time that passed while the game was closed or in the
/// background comes back as lives.
class EnergyManager final : public Service, public ITickable, public IDisposable {
public:
    /// The values of the developer's switch.
    enum class CheatEnergyCount { None, Half, Full, Infinity3m, Infinity30m };

    // Granting and spending

    /// Nothing while a window runs.
    void SpendEnergy();
    /// Capped at the maximum, where the restore timer starts a full interval.
    void RestoreEnergy(int count);
    /// Raises the maximum by one and fills the lives.
    void IncreaseMaximumEnergy();
    /// Lengthens a running window, or starts one, and fills the lives.
    void AddInfinityEnergy(float hour);
    /// No lives and no window, for the developer's tools; announces nothing.
    void ResetEnergy();
    void EnsureSettingsIsLoaded();

    // Questions

    int GetCurrentEnergy() const;
    int GetMaximumEnergy() const;
    bool IsFull() const;
    bool IsInfinity() const;
    float GetLastInfinityTime();
    /// A level may start.
    bool HasEnergy() const;
    int EnergyPerGame() const { return _balanceSettings->EnergyPerGame; }
    int NotEnoughEnergy() const;
    int NotEnoughEnergyPerGame() const;
    /// Seconds to the next life; with full lives, those left of the window; otherwise -1.
    float TimeToRestore() const;
    /// By the device's clock, for notifications and displays: when the lives will be full.
    DateTime GetRestoreTime() const;
    /// By the device's clock: when there will be lives enough for one level.
    DateTime GetRestoreTimeForOneRun() const;
    const Asset<Sprite>& EnergyIcon() const { return *_energyIconSprite; }

    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    void RegisterCheat();
    void ApplyCheat(CheatEnergyCount count);

    void LoadSettings();
    void LoadRecord();
    void SpendOnInterruptedLevel();
    void Migrate();
    void CatchUpInfinity(double now);
    void CatchUpLives(double now);
    void SettingsSafeSave(bool infinityAdded);
    void FireCountChanged();
    void StoreLastGameState(GameState state);
    double Now() const;
    bool IsWindowRunning() const { return _settings && _settings->LastInfinityTime > 0; }

    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void OnNetworkTimeReloaded(const NetworkTimeReloadedSignal& signal);

    std::optional<Energy::GameSettings> _settings;
    GameState _lastGameState = GameState::Empty;
    float _timeout = 0;  ///< Seconds to the next life, while lives are not full.

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<ISaveManager> _saveManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<CheatSystem> _cheatSystem;
    Inject<Energy::BalanceSettings> _balanceSettings;
    Inject<Asset<Sprite>> _energyIconSprite;
};

}  // namespace Game
