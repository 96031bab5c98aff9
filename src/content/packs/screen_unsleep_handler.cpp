/*
 * Keeps a list of the pack numbers being downloaded, fed by the start and end signals, and sets
 * the screen's sleep mode from it after every signal.
 */
#include "content/packs/screen_unsleep_handler.h"

#include <algorithm>

#include "content/packs/pack_signals.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/device/device.h"

namespace Game {

void ScreenUnsleepHandler::Initialize() {
    _signalBus->Subscribe(this, &ScreenUnsleepHandler::OnLoaded);
    _signalBus->Subscribe(this, &ScreenUnsleepHandler::OnStartedLoading);
}

void ScreenUnsleepHandler::Dispose() {
    _signalBus->Unsubscribe(this, &ScreenUnsleepHandler::OnLoaded);
    _signalBus->Unsubscribe(this, &ScreenUnsleepHandler::OnStartedLoading);
}

void ScreenUnsleepHandler::OnStartedLoading(const StartedLoadingLevelPackSignal& signal) {
    // A number is listed once however often its start is signalled, so a single end signal takes
    // it out.
    if (std::ranges::find(_loadingPacks, signal.Number) == _loadingPacks.end()) {
        _loadingPacks.push_back(signal.Number);
    }
    ApplySleepSetting();
}

void ScreenUnsleepHandler::OnLoaded(const LoadedLevelPackSignal& signal) {
    if (const auto found = std::ranges::find(_loadingPacks, signal.Number); found != _loadingPacks.end()) {
        _loadingPacks.erase(found);
    }
    ApplySleepSetting();
}

void ScreenUnsleepHandler::ApplySleepSetting() {
    // With packs 2 and 3 loading, the end of 3 leaves the screen awake; only the end of 2 lets it
    // sleep.
    const bool isKeptAwake = !_loadingPacks.empty();
    Device::SetScreenKeptAwake(isKeptAwake);
    Log::Trace(GameLogTag::Behaviour, isKeptAwake ? "Screen never sleep" : "Screen can sleep");
}

}  // namespace Game
