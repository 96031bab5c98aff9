/*
 * A save marks data as unsent, and a later tick pushes it to the backend once the throttle opens;
 * going to the background pushes without asking the throttle. Both paths meet in Sync, which
 * stamps the times that the throttle reads. Only the newest push may report its end, which clears
 * the marks of a running push and dates the success or failure.
 */
#include "save/backend_save_handler.h"

#include "backend/save_data_pusher.h"
#include "content/network/network_signals.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"

namespace Game {

void BackendSaveHandler::Construct() {
    _lastSyncRequestTime = Time::Real();
}

void BackendSaveHandler::Initialize() {
    _signalBus->Subscribe<PostSaveSignal>(this, &BackendSaveHandler::OnPostSave);
    _signalBus->Subscribe(this, &BackendSaveHandler::OnApplicationPause);
}

void BackendSaveHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void BackendSaveHandler::OnPostSave() {
    // Only a flag is set, so several saves between two ticks that push cost one push.
    _needSave = true;
}

void BackendSaveHandler::OnApplicationPause(const ApplicationPauseSignal& signal) {
    if (signal.Flag) {
        Sync();
    }
}

void BackendSaveHandler::Tick() {
    const double now = Time::Real();
    if (_needSave && IsThrottleOpen(now)) {
        _needSave = false;
        _lastSyncRequestTime = now;
        Sync();
    }
}

bool BackendSaveHandler::IsThrottleOpen(double now) const {
    // NoPushRunning is -100, so without a running push the difference is at least 100 and passes
    // the limit of 60. A push started at 10 that stays unsettled keeps this shut through 70.
    const bool isLastPushSettledOrStale = now - _saveInProgress > _maxSyncWaitTime;
    const bool isLastSuccessOldEnough = now - _lastSyncTime > _minSyncInterval;
    const bool isFailurePenaltyOver = now - _lastFailTime > _failPenaltyTime;
    const bool isLastRequestOldEnough =
        now - _lastSyncRequestTime > _minSyncInterval || now - _lastSyncTime > _maxSyncWaitTime;
    return isLastPushSettledOrStale && isLastSuccessOldEnough && isFailurePenaltyOver && isLastRequestOldEnough;
}

void BackendSaveHandler::Sync() {
    const double now = Time::Real();
    _lastSyncRequestTime = now;
    _saveInProgress = now;
    SyncBrainCloud();
}

void BackendSaveHandler::SyncBrainCloud() {
    const double now = Time::Real();
    if (_syncInProgress && now - _pushStartTime <= AbandonTime) {
        return;
    }
    _syncInProgress = true;
    _pushStartTime = now;
    // The callbacks capture this number by value, so each answer names the push that it belongs
    // to.
    const std::uint64_t push = ++_pushCount;
    _backendManager->PushSaveData(_saveManager->GetActiveStorage())
        .Then(this, [this, push] { OnPushSettled(push, std::nullopt); })
        .Catch([this, push](const std::exception_ptr& error) { OnPushSettled(push, MessageOf(error)); });
}

void BackendSaveHandler::OnPushSettled(std::uint64_t push, const std::optional<std::string>& failure) {
    // If push 1 was given up and push 2 is running, a late answer to 1 must not clear the flags
    // that belong to 2.
    if (push != _pushCount) {
        return;
    }
    if (failure) {
        Log::TraceFormat(GameLogTag::Save, "BrainCloud save push failed. {0}", *failure);
        _lastFailTime = Time::Real();
        // The server may have gone away in the middle of the game: a probe finds out, and the player hears of it.
        if (_signalBus->IsDeclared<NetworkForceCheckSignal>()) {
            _signalBus->Fire<NetworkForceCheckSignal>();
        }
    } else {
        Log::Trace(GameLogTag::Save, "BrainCloud save pushed ");
        _lastSyncTime = Time::Real();
    }
    _saveInProgress = NoPushRunning;
    _syncInProgress = false;
}

}  // namespace Game
