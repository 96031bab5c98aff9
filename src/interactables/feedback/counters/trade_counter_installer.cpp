/*
 * Collects a `TradeCounter`'s text, renderers and canvas from the objects below, and its trader
 * from above. Nothing is assigned by hand, so the hierarchy itself decides which pieces are used.
 */
#include "engine/container/installer.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "interactables/feedback/counters/counter_bindings.h"
#include "interactables/feedback/counters/trade_counter.h"
#include "interactables/kinds/trade/trader_state_controller.h"

namespace Game {

/// The number that counts a trader's trades.
class TradeCounterInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindInstance(Object().RequireComponentInChildren<Engine::Text>())
            .WithId("CounterText")
            .For<TradeCounter>();
        // The backdrop is bound along with the others, without the name filter of `BindStones`.
        // The first renderer found is the one the counter leaves visible, so reordering the
        // children can change its look.
        for (SpriteRenderer* renderer : Object().GetComponentsInChildren<SpriteRenderer>()) {
            container.BindInstance(*renderer).WithId("CounterRenderers").For<TradeCounter>();
        }
        container.BindInstance(CounterBindings::RequireParent<TraderStateController>(Object())).For<TradeCounter>();
        container.BindInstance(Object().RequireComponentInChildren<Canvas>())
            .WithId("CounterCanvas")
            .For<TradeCounter>();
        container.BindComponent(Object().RequireComponentInChildren<TradeCounter>());
    }
};

const ComponentType<TradeCounterInstaller> tradeCounterInstallerType;

}  // namespace Game
