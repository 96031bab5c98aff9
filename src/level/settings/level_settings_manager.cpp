/*
 * Turns what the active save points at into a request to the provider, and the answer into the
 * shared level record. Signals and direct calls alike lead to LevelSettingsUpdated, which sets the
 * current level and sends a numbered request; the callback drops an answer whose number is no
 * longer the latest. An accepted record is copied, overlaid with the remote values, moved into the
 * shared record and announced, and only then is a waiting update resolved.
 */
#include "level/settings/level_settings_manager.h"

#include <stdexcept>

#include "config/experiments/ab_test.h"
#include "config/experiments/ab_test_manager.h"
#include "config/experiments/ab_test_manager_installer.h"
#include "config/remote/remote_settings_manager.h"
#include "content/packs/pack_interfaces.h"
#include "content/packs/pack_signals.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_manager_settings.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"

namespace Game {

namespace {

// Tests the reference first, so that callers get null, and can fall back, when no save is active.
ISaveStorage* FindActiveStorage(ISaveManager& saveManager) {
    return saveManager.GetActiveStorageReference() ? &saveManager.GetActiveStorage() : nullptr;
}

}  // namespace

LevelSettingsRequest LevelSettingsManager::ChooseRequest(ISaveStorage* storage, bool isHalloweenTestEnabled) {
    using Source = LevelSettingsRequest::Source;
    // Without a save the default request stands: level 0, group A, main source.
    if (!storage) {
        return {};
    }
    switch (storage->GetTypeLevel()) {
        case ELevelType::Random:
            return {storage->GetRandomLevel(), storage->GetLevelGroup(), Source::Main};
        case ELevelType::Halloween:
            // The group comes from the experiment and not from the save: A while the test is
            // enabled, B otherwise, which includes the case that no test is running.
            return {storage->GetHalloweenLevel(), isHalloweenTestEnabled ? GameLevelGroup::A : GameLevelGroup::B,
                    Source::Halloween};
        case ELevelType::Strike5:
            return {storage->GetStrikeLevel(), GameLevelGroup::A, Source::Strike};
        case ELevelType::Previous:
            // With a current level of 7 this asks for level 6, from the same group and source as
            // the current level.
            return {storage->GetCurrentLevel() - 1, storage->GetLevelGroup(), Source::Main};
        case ELevelType::Current:
            // Leaves the switch, so that Current shares the final return with any type not listed
            // above.
            break;
    }
    return {storage->GetCurrentLevel(), storage->GetLevelGroup(), Source::Main};
}

void LevelSettingsManager::Initialize() {
    // The first request goes out before the subscriptions, so nothing has to be signalled for a
    // record to be asked for.
    LevelSettingsUpdated();
    _signalBus->Subscribe(this, &LevelSettingsManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &LevelSettingsManager::OnLevelSettingsUpdated);
    _signalBus->Subscribe(this, &LevelSettingsManager::OnLevelGroupChanged);
    _signalBus->Subscribe(this, &LevelSettingsManager::OnLevelPackLoaded);
}

void LevelSettingsManager::Dispose() {
    _signalBus->Unsubscribe(this, &LevelSettingsManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &LevelSettingsManager::OnLevelSettingsUpdated);
    _signalBus->Unsubscribe(this, &LevelSettingsManager::OnLevelGroupChanged);
    _signalBus->Unsubscribe(this, &LevelSettingsManager::OnLevelPackLoaded);
}

const LevelSettings& LevelSettingsManager::GetLevelSettings() const {
    RequireInitialized();
    return *_levelSettings;
}

int LevelSettingsManager::GetCurrentLevel() const {
    RequireInitialized();
    return _currentLevel;
}

// Tests the record and not the number, so GetCurrentLevel throws as well until a record has
// arrived, although the number is set as soon as a request goes out.
void LevelSettingsManager::RequireInitialized() const {
    if (!_levelSettings) {
        throw std::logic_error(
            "Trying access non-initialized level balance. Wait when LevelSettingsManager was be initialized.");
    }
}

Promise<> LevelSettingsManager::UpdateLevelSettings() {
    const Promise<> update;
    // An earlier caller still waits: it hears the outcome of this newer request.
    if (_pendingUpdate) {
        _pendingUpdate->SettleFrom(update);
    }
    // Stored before the request goes out, because the provider may answer within the call and the
    // delivery looks for the promise here.
    _pendingUpdate = update;
    LevelSettingsUpdated();
    return update;
}

void LevelSettingsManager::LevelSettingsUpdated() {
    const std::shared_ptr<IABTest> halloweenTest = _abTestManager->GetRunningTest(EnumName(ABTests::HalloweenBalance));
    const bool isHalloweenTestEnabled = halloweenTest && halloweenTest->IsEnabled();
    const LevelSettingsRequest request = ChooseRequest(FindActiveStorage(*_saveManager), isHalloweenTestEnabled);
    // Set on request, not on delivery: until the answer comes, GetCurrentLevel names the new level
    // while GetLevelSettings still returns the former record.
    _currentLevel = request.Level;
    Request(request);
}

void LevelSettingsManager::Request(const LevelSettingsRequest& request) {
    // The callback keeps its own copy of this number. With requests 4 and 5 both out, the answer
    // to 4 finds 5 in _lastRequest and is dropped, while the answer to 5 is delivered.
    const int serial = ++_lastRequest;
    auto deliver = [this, serial, level = request.Level](const LevelSettings* record) {
        // A newer request went out meanwhile: its answer alone may become the record and settle the update, whatever
        // order the provider answers in.
        if (serial != _lastRequest) {
            Log::TraceFormat(GameLogTag::Level,
                             "LevelSettingsManager: the answer for level {0} came after a newer request, dropped",
                             level);
            return;
        }
        // Marked before the delivery, so that listeners to the signal fired there no longer see
        // this request as pending. A null record counts as an answer too.
        _answeredRequest = serial;
        OnLevelSettingsLoaded(record);
    };
    switch (request.From) {
        case LevelSettingsRequest::Source::Main:
            _provider->GetLevelSettings(request.Level, request.Group, deliver);
            break;
        case LevelSettingsRequest::Source::Strike:
            _provider->GetStrikeLevelSettings(request.Level, request.Group, deliver);
            break;
        case LevelSettingsRequest::Source::Halloween:
            _provider->GetHalloweenLevelSettings(request.Level, request.Group, deliver);
            break;
    }
}

void LevelSettingsManager::OnLevelSettingsLoaded(const LevelSettings* record) {
    // Taken out of the member before anything is settled or fired, so that a listener may call
    // UpdateLevelSettings and store a new promise without this delivery settling it. The reset is
    // needed because a moved-from optional still holds a value.
    std::optional<Promise<>> update = std::move(_pendingUpdate);
    _pendingUpdate.reset();
    // Without a record the former one, if any, stays in use and no signal is fired; only a waiting
    // update learns of it.
    if (!record) {
        if (update) {
            update->Reject(std::runtime_error(NotFoundError));
        }
        return;
    }
    // The overlay works on a copy, so the provider's record keeps its designed values.
    LevelSettings settings = *record;
    const ISaveStorage* storage = FindActiveStorage(*_saveManager);
    InitializeLevelSettings(settings, _currentLevel, storage ? storage->GetTypeLevel() : ELevelType::Current);
    // One record for the whole run, filled anew: what a level holds of it never dangles.
    if (!_levelSettings) {
        _levelSettings = std::make_unique<LevelSettings>();
    }
    *_levelSettings = std::move(settings);
    // The shared record is filled before the signal, so listeners may also read it through the
    // manager.
    _signalBus->Fire(LevelSettingsInitializedSignal{_levelSettings.get()});
    if (update) {
        update->Resolve();
    }
}

// Each remote call is given the designed value with the level and type, and its result replaces
// that value in the record.
void LevelSettingsManager::InitializeLevelSettings(LevelSettings& record, int level, ELevelType type) const {
    record.FullTime = _remoteSettings->GetLevelFullTime(level, record.FullTime, type);
    record.ChallengeTime =
        _remoteSettings->GetLevelChallengeTime(level, GetDesignedChallengeTime(record, level, type), type);
    record.Hard = _remoteSettings->GetLevelDifficulty(level, record.Hard, type);
    record.StarCapacity = _remoteSettings->GetWinChestStarCapacities(level, record.StarCapacity, type);
    if (const ISaveStorage* storage = FindActiveStorage(*_saveManager)) {
        record.FailCount = storage->GetFailLevelCount(level, ELevelType::Current);
    }
    record.GoalDefinitions = _remoteSettings->GetLevelGoals(level, record.GoalDefinitions, type);
    record.ResourcesOnStart = _remoteSettings->GetLevelResourcesOnStart(level, record.ResourcesOnStart, type);
    // A mismatch is only logged; the record is used all the same.
    if (level != record.Level) {
        Log::TraceErrorFormat(
            GameLogTag::Level,
            "[LevelSettingsManager] Current level number {0} not equal to level at LevelSettings {1}, check balance!",
            level, record.Level);
    }
}

int LevelSettingsManager::GetDesignedChallengeTime(const LevelSettings& record, int level, ELevelType type) const {
    const bool isMainLine = type != ELevelType::Strike5 && type != ELevelType::Halloween;
    if (record.ChallengeTime > 0 || !isMainLine) {
        return record.ChallengeTime;
    }
    const std::vector<int>& times = _gameManager->GetChallengeSettings().ChallengeLevelTime;
    // With times of 60 and 90, level 1 gives 90, while level 2 or -1 falls outside the list and
    // gives 0.
    return level >= 0 && static_cast<size_t>(level) < times.size() ? times[static_cast<size_t>(level)] : 0;
}

void LevelSettingsManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Moves to other states, such as PreGameplay, send no request and leave the record as it is.
    if (signal.NewGameState == GameState::Menu || signal.NewGameState == GameState::LevelLoading) {
        LevelSettingsUpdated();
    }
}

// The level in the signal is not used: the request is worked out from the save, which must
// therefore be changed before the signal is fired.
void LevelSettingsManager::OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& /*signal*/) {
    LevelSettingsUpdated();
}

void LevelSettingsManager::OnLevelGroupChanged(const LevelGroupChangedSignal& /*signal*/) {
    LevelSettingsUpdated();
}

void LevelSettingsManager::OnLevelPackLoaded(const LoadedLevelPackSignal& /*signal*/) {
    // In a level the record in use stays; the menu shows what a newly arrived pack holds for the next level.
    if (_gameManager->GetCurrentState() == GameState::Menu) {
        LevelSettingsUpdated();
    }
}

}  // namespace Game
