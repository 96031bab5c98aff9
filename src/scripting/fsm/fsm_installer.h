#pragma once

#include "core/prelude.h"
#include "engine/container/installer.h"

namespace Engine {
class StateGraph;
}

namespace Game {

struct GameStateChangedSignal;

/// Binds the `FSMMap` of its own object, under all its interfaces, so that the container initialises it.
class FSMInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;
};

/// Stands beside a script that no binder covers and hands its actions the scene's services once, when the level
/// has finished loading. It never takes them back; its subscription ends with it.
class FSMAdditionalInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    DiContainer* _container = nullptr;
    StateGraph* _graph = nullptr;
};

}  // namespace Game
