#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Engine {
class StateGraph;
}

namespace Game {

/// A script action that needs the game's services. Scripts are made from data, so the container never builds their
/// actions; the script binder hands each such action the scene's container instead, from which it resolves what it
/// needs. `Dispose` drops every service it stored and every subscription it made in `SetOption`.
class ITutorialProvider : public IDisposable {
public:
    virtual void SetOption(DiContainer& container) = 0;
};

/// A script action that counts as a comic bubble when the comics are skipped.
class IComicsBubble {
public:
    virtual ~IComicsBubble() = default;
};

/// Hands every action of the script that needs services the container, in the order of its states and actions.
void InjectScriptActions(const StateGraph& graph, DiContainer& container);
/// Takes the services back from those actions.
void DisposeScriptActions(const StateGraph& graph);

}  // namespace Game
