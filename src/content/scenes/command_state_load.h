#pragma once

#include <functional>

#include "content/scenes/scene_loader_command_state.h"

namespace Game {

class AddressableManager;
class IBundleProvider;
class SceneManager;

/// Loads the scene while the screen is covered, falling back to the menu when it cannot, and ends once the shared
/// assets that the new scene asked for are ready.
class CommandStateLoad final : public Service, public ISceneLoaderCommandState {
public:
    using Callback = std::function<void(bool)>;

    CommandStateLoad(std::string sceneName, Callback callback)
        : _sceneName(std::move(sceneName)), _callback(std::move(callback)) {}

    void Start() override;
    bool IsComplete() const override;
    void Tick() override;

private:
    void StartLoad();
    void OnLoadFailed(const std::exception_ptr& error);
    /// Calls back once, whatever happens in the callback.
    void Finish(bool isLoaded);

    std::string _sceneName;
    Callback _callback;
    bool _isStartLoad = false;
    bool _isLoading = true;

    Inject<SceneManager> _sceneManager;
    Inject<SignalBus> _signalBus;
    Inject<IBundleProvider> _bundleProvider;
    Inject<AddressableManager> _addressableManager;
};

}  // namespace Game
