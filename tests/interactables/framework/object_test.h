#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/signal_bus.h"
#include "engine/graph/state_graph.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/forward_state_controller.h"
#include "tests/map/level_map_test.h"

namespace Game::Fakes {

/// A script on the object whose states are named after the events that it listens for, so that the states that it
/// enters are the events that reached it, in order.
inline std::shared_ptr<std::vector<std::string>> ListenForEvents(SceneObject& root,
                                                                 std::initializer_list<std::string> events) {
    auto& graph = root.AddComponent<StateGraph>();
    graph.Start = "Listening";
    std::vector<std::string> names{"Listening"};
    names.insert(names.end(), events.begin(), events.end());
    for (const std::string& name : names) {
        GraphState state;
        for (const std::string& event : events) {
            state.On.Set(event, event);
        }
        graph.States.Set(name, std::move(state));
    }
    auto heard = std::make_shared<std::vector<std::string>>();
    graph.OnStateEntered.Add(&graph, [heard](const std::string& name) {
        if (name != "Listening") {
            heard->push_back(name);
        }
    });
    return heard;
}

/// A state that counts its life cycle.
class CountingState : public BaseState {
public:
    int Ticks = 0;
    int PauseTicks = 0;
    int Finishes = 0;

    void Tick() override { ++Ticks; }
    void PauseTick() override { ++PauseTicks; }
    void OnInteractionFinished(int multiplier) override {
        ++Finishes;
        BaseState::OnInteractionFinished(multiplier);
    }
};

/// The map's services in play and level objects composed by the real object installer, each in its own container.
class ObjectTest : public LevelMapTest {
public:
    using Fill = std::function<void(SceneObject& root)>;

protected:
    ObjectTest();

    /// An object at the way point (none when negative), composed by the installer of that type, started. `fill` adds
    /// its controller and states.
    SceneObject& AddObject(int wayPoint, const Fill& fill, const std::string& installer = "InteractableInstaller");
    /// A forward object of counting states, one for each entry of `attached` (whether it blocks its way point).
    ForwardStateController& AddForward(int wayPoint, const std::vector<bool>& attached = {true});
    static CountingState& AddState(SceneObject& parent, const std::string& name, bool attached = true);
    static CountingState& StateOf(const StateController& controller, int index);
    static DiContainer& ContainerOf(const StateController& controller);
    static SignalBus& BusOf(const StateController& controller) { return ContainerOf(controller).GetSignalBus(); }

    /// Every such signal on the object's own bus from now on.
    template <class Signal>
    const std::vector<Signal>& RecordOn(const StateController& controller) {
        const auto signals = std::make_shared<std::vector<Signal>>();
        _kept.push_back(signals);
        BusOf(controller).Subscribe<Signal>(this, [signals](const Signal& signal) { signals->push_back(signal); });
        return *signals;
    }

private:
    std::vector<std::shared_ptr<void>> _kept;
};

}  // namespace Game::Fakes
