/*
 * Walks a graph's actions and calls `SetOption` or `Dispose` on those that also implement
 * `ITutorialProvider`; the dynamic cast finds them at run time, and other actions are passed over.
 */
#include "scripting/fsm/tutorial_provider.h"

#include "engine/graph/state_graph.h"

namespace Game {

void InjectScriptActions(const StateGraph& graph, DiContainer& container) {
    graph.ForEachAction([&container](GraphAction& action) {
        if (auto* provider = dynamic_cast<ITutorialProvider*>(&action)) {
            provider->SetOption(container);
        }
    });
}

void DisposeScriptActions(const StateGraph& graph) {
    graph.ForEachAction([](GraphAction& action) {
        if (auto* provider = dynamic_cast<ITutorialProvider*>(&action)) {
            provider->Dispose();
        }
    });
}

}  // namespace Game
