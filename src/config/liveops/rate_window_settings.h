#pragma once

#include "core/prelude.h"

namespace Services {
class ILiveOpsClient;
}  // namespace Services

namespace Game {

class GameManager;
class ISaveManager;
class NetworkManager;
class NetworkTimeManager;
struct BalancyInitializedSignal;
struct GameVersion;

/// The rules of the rate-the-game prompt, from the live-ops service's first rate-window record, and whether the
/// prompt may show now. Until the service has answered the prompt is off.
class RateWindowSettings final : public Service, public IInitializable, public IDisposable {
public:
    bool IsShowEnabled = false;
    /// Later prompts only on levels divisible by it; -1 takes every level, 0 none.
    int LevelsBetweenShow = 0;
    int MinHoursBetweenShow = 0;
    int MinLevelToShow = 0;

    bool CanShowRateWindow() const;

    void Initialize() override;
    void Dispose() override;

private:
    void OnBalancyInitialized(const BalancyInitializedSignal& signal);
    int GetLastLevel() const;
    bool IsLevelAppropriate(int level) const;

    Inject<SignalBus> _signalBus;
    Inject<NetworkManager> _networkManager;
    Inject<ISaveManager> _saveManager;
    Inject<GameVersion> _gameVersion;
    Inject<GameManager> _gameManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<Services::ILiveOpsClient> _client;
};

}  // namespace Game
