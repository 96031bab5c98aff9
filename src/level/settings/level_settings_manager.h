#pragma once

#include "config/version/groups.h"
#include "core/prelude.h"
#include "engine/async/promise.h"
#include "level/settings/level_settings.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class ABTestManager;
class GameManager;
class ILevelSettingsProvider;
class ISaveManager;
class RemoteSettingsManager;
class ISaveStorage;
struct GameStateChangedSignal;
struct LevelGroupChangedSignal;
struct LoadedLevelPackSignal;
struct LevelSettingsUpdatedSignal;

/// Which record the provider is asked for.
struct LevelSettingsRequest {
    enum class Source { Main, Strike, Halloween };

    int Level = 0;
    GameLevelGroup Group = GameLevelGroup::A;
    Source From = Source::Main;

    bool operator==(const LevelSettingsRequest&) const = default;
};

/// Keeps the settings record of the level that the player is about to play: it asks for it whenever the game enters
/// the menu or loads a level, lays the remote balance over it and announces it. Only the answer to the latest request
/// counts: one to an earlier request that the provider gives later, or sooner, is dropped, so a slow answer never
/// brings back the record of a level that the save no longer points at.
///
///     const LevelSettings& settings = _levelSettingsManager->GetLevelSettings();
class LevelSettingsManager final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr const char* NotFoundError = "No level settings founded";

    /// What the save points at: the level type decides the number and the pack.
    static LevelSettingsRequest ChooseRequest(ISaveStorage* storage, bool isHalloweenTestEnabled);

    /// Throw `std::logic_error` before the first record has arrived.
    const LevelSettings& GetLevelSettings() const;
    int GetCurrentLevel() const;
    bool IsInitialized() const { return _levelSettings != nullptr; }
    /// The provider has not yet answered the latest request. A level scene waits for it, or it would add the goals and
    /// the stock of the record that comes later to its own.
    bool IsRequestPending() const { return _answeredRequest < _lastRequest; }

    /// Asks for the record again. Resolves when it arrives and is rejected when the provider has none. A call made
    /// while another waits settles both with the newer outcome.
    Promise<> UpdateLevelSettings();

    /// The provider's answer, in this frame or a later one; null when the level has no record.
    void OnLevelSettingsLoaded(const LevelSettings* record);

    void Initialize() override;
    void Dispose() override;

private:
    void LevelSettingsUpdated();
    void InitializeLevelSettings(LevelSettings& record, int level, ELevelType type) const;
    /// The level's own challenge time, or else, for a level of the main line, the one that the challenge settings of
    /// the player's group list for it; 0 when neither has one.
    int GetDesignedChallengeTime(const LevelSettings& record, int level, ELevelType type) const;
    void RequireInitialized() const;
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& signal);
    void OnLevelGroupChanged(const LevelGroupChangedSignal& signal);
    void OnLevelPackLoaded(const LoadedLevelPackSignal& signal);

    void Request(const LevelSettingsRequest& request);

    int _currentLevel = 0;
    int _lastRequest = 0;
    int _answeredRequest = 0;
    std::unique_ptr<LevelSettings> _levelSettings;
    std::optional<Promise<>> _pendingUpdate;

    Inject<ISaveManager> _saveManager;
    Inject<GameManager> _gameManager;
    Inject<RemoteSettingsManager> _remoteSettings;
    Inject<ABTestManager> _abTestManager;
    Inject<SignalBus> _signalBus;
    Inject<ILevelSettingsProvider> _provider;
};

}  // namespace Game
