/*
 * Offers two ways to give a level's script its services. One installer binds the `FSMMap` beside
 * it, which does the work itself; the other keeps the container and the graph of its object, waits
 * for the signal that the state has left `LevelLoading`, and then injects the actions directly.
 */
#include "scripting/fsm/fsm_installer.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/graph/state_graph.h"
#include "engine/scene/component_type.h"
#include "level/states/game_state_signals.h"
#include "scripting/fsm/fsm_map.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

namespace {

const ComponentType<FSMInstaller> fsmInstallerType;
const ComponentType<FSMAdditionalInstaller> fsmAdditionalInstallerType;

}  // namespace

void FSMInstaller::InstallBindings(DiContainer& container) {
    container.BindComponent(Object().RequireComponent<FSMMap>());
}

void FSMAdditionalInstaller::InstallBindings(DiContainer& container) {
    _container = &container;
    _graph = Object().GetComponent<StateGraph>();
    container.GetSignalBus().Subscribe<GameStateChangedSignal>(this, &FSMAdditionalInstaller::OnGameStateChanged);
}

void FSMAdditionalInstaller::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Changes out of other states are passed over and the wait goes on.
    if (signal.OldGameState != GameState::LevelLoading || !_graph) {
        return;
    }
    InjectScriptActions(*_graph, *_container);
    // Without this, a second pass through `LevelLoading` would call `SetOption` on the same
    // actions again.
    _container->GetSignalBus().Unsubscribe<GameStateChangedSignal>(this);
}

}  // namespace Game
