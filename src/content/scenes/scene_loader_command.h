#pragma once

#include <functional>

#include "core/prelude.h"

namespace Game {

class CommandStateFadeIn;
class CommandStateFadeOut;
class CommandStateInitialized;
class CommandStateLoad;
class CommandStateUnload;
class ISceneLoaderCommandState;

/// One scene switch: cover the screen, announce that the old scene goes, load the new one, uncover the screen. It
/// goes through its steps in that order, one at least a frame, and never back.
class SceneLoaderCommand final : public Service {
public:
    enum class EState { Initialized, FadeIn, Unload, Load, FadeOut, Finished };

    using Callback = std::function<void(bool)>;

    SceneLoaderCommand(std::string sceneName, Callback callback)
        : _sceneName(std::move(sceneName)), _callback(std::move(callback)) {}

    const std::string& GetSceneName() const { return _sceneName; }
    EState GetState() const { return _state; }
    bool IsComplete() const { return _state == EState::Finished; }

    /// A command queued into an empty queue is never started: its first step needs no start.
    void Start();
    void Tick();

private:
    void Construct() override;
    void SetupNextState();
    std::shared_ptr<ISceneLoaderCommandState> MakeState(EState state);

    std::string _sceneName;
    Callback _callback;
    EState _state = EState::Initialized;
    std::shared_ptr<ISceneLoaderCommandState> _stateEntity;

    Inject<Factory<CommandStateInitialized>> _initializedFactory;
    Inject<Factory<CommandStateFadeIn>> _fadeInFactory;
    Inject<Factory<CommandStateUnload>> _unloadFactory;
    Inject<Factory<CommandStateLoad, std::string, Callback>> _loadFactory;
    Inject<Factory<CommandStateFadeOut>> _fadeOutFactory;
};

}  // namespace Game
