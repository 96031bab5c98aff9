#pragma once

#include "level/vocabulary/map_entity.h"

namespace Engine {
class StateGraph;
}

namespace Game {

struct GameStateChangedSignal;

/// The binder of a level's script: it hands the script's actions the scene's services and tells the script when play
/// begins, with the event "ON_GAME_STARTED" at every entry into `PreGameplay`. When its object goes, it takes the
/// services back from its own script's actions.
class FSMMap : public MapEntity {
public:
    static constexpr char GameStartedEvent[] = "ON_GAME_STARTED";

    void Initialize() override;
    void OnDestroy() override;

    /// Null when its object has no script.
    StateGraph* GetGraph() const { return _graph; }

protected:
    /// Gives every action of the graph that needs services the scene's container.
    void InjectActions(const StateGraph& graph);

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void DisposeActions();

    Inject<DiContainer> _container;
    Inject<SignalBus> _signalBus;
    StateGraph* _graph = nullptr;
};

/// A binder that serves every other script of the scene too.
class InjectAllFSMMap final : public FSMMap {
public:
    void Initialize() override;
};

}  // namespace Game
