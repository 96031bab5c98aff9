/*
 * Checks what a van's delivery puts down and when the next one may come. Deliver() spawns one
 * delivery, notes the kind of each collectable and keeps the objects in _lying, which the second
 * test then reports as destroyed one by one. The same VanDelivery serves all calls within a test,
 * because the turn of the kinds carries over from one call to the next.
 */
#include "interactables/kinds/van/van_delivery.h"

#include "interactables/kinds/taps/pickups/resource_tap_state.h"
#include "map/interactables/interactable_signals.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

class VanDeliveryTest : public MapKindTest {
protected:
    /// The kinds that a delivery carries, in the order they lie.
    std::vector<EResourceType> Deliver() {
        std::vector<EResourceType> kinds;
        for (SceneObject* resource :
             _delivery.Spawn(_kinds, GetContainer(), &_collectable, _van, _van.GetTapResourceSpawnPosition(), 1)) {
            // A frame passes before the collectable's stack is read, which gives the new object
            // time to start.
            Step();
            const auto* tap = resource->GetComponentInChildren<ResourceTapState>(Inactive::Include);
            kinds.push_back(tap->GetStack()->front().ResourceType);
            _lying.push_back(resource);
        }
        return kinds;
    }

    // The length of this list sets both the size of a delivery and the length of the round: 3
    // pieces each, and the fourth delivery is Wood again.
    const std::vector<VanResourcesSettings> _kinds{
        {.Type = EResourceType::Wood}, {.Type = EResourceType::Food}, {.Type = EResourceType::Plank}};
    const Asset<Template> _collectable{"objects/drops/pickup"};
    StateController& _van = Spawn("objects/drops/supply_crate", 1);
    VanDelivery _delivery;
    std::vector<SceneObject*> _lying;
};

TEST_F(VanDeliveryTest, EachDeliveryIsAsManyOfOneKindAsThereAreKindsAndTheKindsTakeTurns) {
    using Kinds = std::vector<EResourceType>;
    EXPECT_EQ(Deliver(), (Kinds(3, EResourceType::Wood)));
    EXPECT_EQ(Deliver(), (Kinds(3, EResourceType::Food)));
    EXPECT_EQ(Deliver(), (Kinds(3, EResourceType::Plank)));
    EXPECT_EQ(Deliver(), (Kinds(3, EResourceType::Wood)));
}

TEST_F(VanDeliveryTest, TheNextCycleWaitsUntilEveryDeliveredCollectableIsGone) {
    Deliver();
    for (size_t index = 0; index < _lying.size(); ++index) {
        EXPECT_FALSE(_delivery.IsAllCollected());
        auto* controller = _lying[index]->GetComponent<StateController>();
        // The signal is handed over directly and the object itself stays in the scene, so this
        // tests the delivery's own bookkeeping, with 3, 2 and then 1 still to go.
        _delivery.OnInteractableDestroyed(InteractableDestroyedSignal{controller});
    }
    EXPECT_TRUE(_delivery.IsAllCollected());
}

}  // namespace
}  // namespace Game::Fakes
