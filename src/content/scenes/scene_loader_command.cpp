/*
 * Runs a scene switch as a chain of state objects, made one at a time by their factories. Tick
 * drives the current state and, once it is complete, moves on to the next and starts it.
 */
#include "content/scenes/scene_loader_command.h"

#include "content/scenes/command_state_load.h"

namespace Game {

void SceneLoaderCommand::Construct() {
    _stateEntity = MakeState(EState::Initialized);
}

void SceneLoaderCommand::Start() {
    _stateEntity->Start();
}

void SceneLoaderCommand::Tick() {
    if (!_stateEntity) {
        return;
    }
    // This copy keeps the state alive until Tick returns, though SetupNextState replaces the
    // member.
    const std::shared_ptr<ISceneLoaderCommandState> current = _stateEntity;
    current->Tick();
    if (current->IsComplete()) {
        SetupNextState();
    }
}

void SceneLoaderCommand::SetupNextState() {
    if (_state == EState::FadeOut) {
        _state = EState::Finished;
        _stateEntity = nullptr;
        return;
    }
    // Relies on the declared order of EState: Load, 3, becomes FadeOut, 4.
    _state = static_cast<EState>(static_cast<int>(_state) + 1);
    _stateEntity = MakeState(_state);
    _stateEntity->Start();
}

std::shared_ptr<ISceneLoaderCommandState> SceneLoaderCommand::MakeState(EState state) {
    switch (state) {
        case EState::Initialized:
            return _initializedFactory->Create();
        case EState::FadeIn:
            return _fadeInFactory->Create();
        case EState::Unload:
            return _unloadFactory->Create();
        case EState::Load:
            // The callback is handed over, leaving null here, so only the load state can call it.
            return _loadFactory->Create(_sceneName, std::exchange(_callback, nullptr));
        case EState::FadeOut:
            return _fadeOutFactory->Create();
        case EState::Finished:
            break;
    }
    return nullptr;
}

}  // namespace Game
