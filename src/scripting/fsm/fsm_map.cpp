/*
 * Connects script graphs to the running level: injects their actions when the binder is
 * initialised, sends the start event to its own graph when the state becomes `PreGameplay`, and
 * disposes that graph's actions on destruction. `InjectAllFSMMap` builds on this by injecting the
 * scene's other graphs after its own.
 */
#include "scripting/fsm/fsm_map.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/graph/state_graph.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "level/states/game_state_signals.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

namespace {

const ComponentType<FSMMap> fsmMapType;
const ComponentType<InjectAllFSMMap> injectAllFsmMapType;

}  // namespace

void FSMMap::Initialize() {
    MapEntity::Initialize();
    _signalBus->Subscribe<GameStateChangedSignal>(this, &FSMMap::OnGameStateChanged);
    _graph = Object().GetComponent<StateGraph>();
    // An object without a graph is allowed: the pointer stays null, and the start event and the
    // disposal are skipped as well.
    if (_graph) {
        InjectActions(*_graph);
    }
}

void FSMMap::OnDestroy() {
    _signalBus->Unsubscribe<GameStateChangedSignal>(this);
    DisposeActions();
    MapEntity::OnDestroy();
}

void FSMMap::InjectActions(const StateGraph& graph) {
    InjectScriptActions(graph, *_container);
}

void FSMMap::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::PreGameplay && _graph) {
        _graph->SendEvent(GameStartedEvent);
    }
}

void FSMMap::DisposeActions() {
    if (_graph) {
        DisposeScriptActions(*_graph);
    }
}

void InjectAllFSMMap::Initialize() {
    FSMMap::Initialize();
    for (StateGraph* graph : Scenes::FindComponents<StateGraph>()) {
        // The base call has already injected this graph, and a second pass would run `SetOption`
        // twice on its actions.
        if (graph != GetGraph()) {
            InjectActions(*graph);
        }
    }
}

}  // namespace Game
