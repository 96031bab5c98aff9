#include "content/scenes/command_state_load.h"

#include "content/bundles/addressable_manager.h"
#include "content/bundles/bundle_provider.h"
#include "content/scenes/scene_manager.h"
#include "core/logging/log.h"
#include "engine/assets/assets.h"
#include "engine/container/signal_bus.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {

void CommandStateLoad::Start() {
    _signalBus->Fire<LoadingLevelPrepareSignal>();
    // The old scene still holds its assets; what nothing holds any more goes before the new scene adds its own.
    Assets::ReleaseUnused();
    _signalBus->Fire<LoadingLevelStartedSignal>();
}

void CommandStateLoad::Tick() {
    if (_isStartLoad) {
        return;
    }
    _isStartLoad = true;
    StartLoad();
}

bool CommandStateLoad::IsComplete() const {
    return _isStartLoad && !_isLoading && _bundleProvider->IsReady();
}

void CommandStateLoad::StartLoad() {
    _addressableManager->GetAddressables()
        .Then(this, [this] { return _sceneManager->SetCurrentSceneAsync(_sceneName); })
        .Then([this](bool isLoaded) { Finish(isLoaded); })
        .Catch([this](const std::exception_ptr& error) { OnLoadFailed(error); });
}

void CommandStateLoad::OnLoadFailed(const std::exception_ptr& error) {
    SceneManager::TraceLoadFailure(_sceneName, error);
    if (_sceneName == SceneManager::MenuScene) {
        Finish(false);
        return;
    }
    // The player must not be left on a covered screen.
    _sceneManager->SetCurrentSceneAsync(SceneManager::MenuScene)
        .Then(this, [this] { Finish(false); })
        .Catch([this](const std::exception_ptr& menuError) {
            Log::TraceWarningFormat(GameLogTag::Scene, "SceneManager: Can't load scene {0} instead: {1}",
                                    SceneManager::MenuScene, MessageOf(menuError));
            Finish(false);
        });
}

void CommandStateLoad::Finish(bool isLoaded) {
    _isLoading = false;
    if (!_callback) {
        return;
    }
    try {
        std::exchange(_callback, nullptr)(isLoaded);
    } catch (...) {
        // Whatever it throws, the switch has happened: it must not be taken for a failed load.
        Log::TraceErrorFormat(GameLogTag::Scene, "SceneManager: The callback of scene {0} failed: {1}", _sceneName,
                              MessageOf(std::current_exception()));
    }
}

}  // namespace Game
