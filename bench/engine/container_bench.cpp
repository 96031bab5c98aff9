/*
 * Times two costs of the container: firing a signal through a child bus, and building,
 * initializing and disposing a child container of 30 handlers. The listener and the handlers do
 * next to nothing themselves, so the figures show mostly delivery and injection.
 */
#include <utility>

#include <benchmark/benchmark.h>

#include "engine/container/di_container.h"
#include "engine/runtime/runtime.h"

namespace Engine {
namespace {

struct MeasuredSignal {
    int Amount = 1;
};

struct MeasuredListener : Service {
    void OnSignal(const MeasuredSignal& signal) { Total += signal.Amount; }

    int Total = 0;
};

void SignalDelivery(benchmark::State& state) {
    SignalBus scene;
    SignalBus object(&scene);
    scene.Declare<MeasuredSignal>();
    // Sized once and never grown, since the bus is given the address of each listener.
    std::vector<MeasuredListener> listeners(state.range(0));
    for (MeasuredListener& listener : listeners) {
        object.Subscribe(&listener, &MeasuredListener::OnSignal);
    }
    for (auto _ : state) {
        object.Fire<MeasuredSignal>();
    }
}
BENCHMARK(SignalDelivery)->Arg(1)->Arg(10);

constexpr int ScopeBindings = 30;

/// Like an object's handler: it needs a neighbour, the bus and a service of the scene.
template <int Index>
struct MeasuredHandler final : Service, IInitializable {
    void Initialize() override { benchmark::DoNotOptimize(Neighbour.Get()); }

    // The neighbours form a ring: handler 0 needs 1, and handler 29 needs (29 + 1) % 30 = 0. No
    // order of construction can therefore put every neighbour before the handler that needs it.
    Inject<MeasuredHandler<(Index + 1) % ScopeBindings>> Neighbour;
    Inject<SignalBus> Bus;
    Inject<MeasuredListener> SceneService;
};

template <int... Indexes>
void BindHandlers(DiContainer& container, std::integer_sequence<int, Indexes...>) {
    (container.Bind<MeasuredHandler<Indexes>>(), ...);
}

void BuildObjectScopeOf30Bindings(benchmark::State& state) {
    const Runtime runtime;
    DiContainer scene;
    scene.Bind<MeasuredListener>();
    scene.Build();
    for (auto _ : state) {
        DiContainer object(&scene);
        BindHandlers(object, std::make_integer_sequence<int, ScopeBindings>());
        object.Build();
        object.Initialize();
        object.Dispose();
    }
}
BENCHMARK(BuildObjectScopeOf30Bindings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
