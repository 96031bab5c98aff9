#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/signal_bus.h"
#include "interactables/framework/providers/droppable_target.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "tests/interactables/handlers/object_double.h"
#include "tests/map/level_map_test.h"
#include "workers/ai/ai_facade.h"

namespace Game::Fakes {

/// A worker in the player's finger, of the kind that the test gives it.
class DraggedWorker final : public FakeWorker, public IAIFacade {
public:
    IAIMovementController& GetMovementController() override { std::abort(); }
    IAIViewController* GetViewController() override { return nullptr; }
    IAIAnimationController& GetAnimationController() override { std::abort(); }
};

/// What makes an object a place to drop workers into: whether it takes one now, and how many it holds.
class FakeDropTarget final : public Component, public IDroppableTarget, public IWorkerHandlerProvider {
public:
    bool IsDroppable = true;
    int Inside = 0;
    bool IsDroppableState() const override { return IsDroppable; }
    int GetCurrentWorkerCount() const override { return Inside; }
    IWorker* GetWorker() const override { return nullptr; }
    Vector3 GetWorkerSpawnPosition() const override { return {}; }
};

/// The map's services in play, and level objects each with a container of their own, as their installer makes it.
class HandlerTest : public LevelMapTest {
public:
    using Bindings = std::function<void(DiContainer& container, SceneObject& object)>;

protected:
    HandlerTest();

    /// An object at the way point, started, whose container holds its controller, the per-object signals, a light that
    /// the test controls and whatever `bind` adds.
    FakeController& AddObject(int wayPoint, const Bindings& bind);
    /// The object's own service.
    template <class T>
    static T& GetOf(FakeController& object) {
        return GetContainerOf(object).Resolve<T>();
    }
    static DiContainer& GetContainerOf(FakeController& object);
    static FakeLight& LightOf(FakeController& object) { return GetOf<FakeLight>(object); }
    static SignalBus& BusOf(FakeController& object) { return GetContainerOf(object).GetSignalBus(); }

    /// A list that receives every such signal on the object's own bus from now on.
    template <class Signal>
    const std::vector<Signal>& RecordOn(FakeController& object) {
        const auto signals = std::make_shared<std::vector<Signal>>();
        _kept.push_back(signals);
        BusOf(object).Subscribe<Signal>(&object, [signals](const Signal& signal) { signals->push_back(signal); });
        return *signals;
    }

    /// A tap on the object, as the input manager reports it.
    static void Tap(const SceneObject& object, bool isPriority = false);

private:
    std::vector<std::shared_ptr<void>> _kept;
};

}  // namespace Game::Fakes
