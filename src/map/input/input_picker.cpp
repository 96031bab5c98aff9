/*
 * Resolves a screen point to one object by reducing the colliders there to input providers and
 * taking the first. A hit on the interface ends the pick at once. One physics query serves two
 * passes: colliders over the exact point are tried first, and the whole circle only if those give
 * no provider. The winner alone is put to the caller's filter, and a proxy is exchanged for its
 * target last.
 */
#include "map/input/input_picker.h"

#include <algorithm>
#include <iterator>

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "map/input/input_proxy.h"

namespace Game {
namespace {

// Keeps the order of the hits and leaves out colliders whose object has no provider, so the result
// may be empty.
std::vector<IInputProvider*> ProvidersOf(const std::vector<Collider*>& hits) {
    std::vector<IInputProvider*> providers;
    for (Collider* hit : hits) {
        if (auto* provider = hit->Object().GetComponent<IInputProvider>()) {
            providers.push_back(provider);
        }
    }
    return providers;
}

// The order follows the numeric values of EInputType, so renumbering them changes which object
// wins a pick.
void SortByType(std::vector<IInputProvider*>& providers, bool reverse) {
    std::ranges::sort(providers, [](IInputProvider* a, IInputProvider* b) {
        return static_cast<int>(a->GetInputType()) < static_cast<int>(b->GetInputType());
    });
    if (reverse) {
        std::ranges::reverse(providers);
    }
}

}  // namespace

SceneObject* InputPicker::Pick(const Camera& camera, Vector2 screenPoint, bool workersFirst, float radius,
                               const Allowed& isAllowed) {
    if (Ui::Raycast(screenPoint) != nullptr) {
        return nullptr;
    }
    const Vector2 origin = camera.ScreenToWorld(screenPoint);
    // What lies under the point lies within the circle too, so one search over the level finds both, in the same order
    // of depth.
    const std::vector<Collider*> aroundPoint = Physics::OverlapCircle(origin, std::max(radius, 0.0f));
    std::vector<Collider*> underPoint;
    std::ranges::copy_if(aroundPoint, std::back_inserter(underPoint),
                         [origin](const Collider* hit) { return hit->Overlaps(origin, 0); });
    std::vector<IInputProvider*> providers = ProvidersOf(underPoint);
    SortByType(providers, workersFirst);
    // The filter has not been asked yet, so a provider under the point that is refused later still
    // keeps the circle from being tried.
    if (providers.empty() && radius > 0) {
        // The circle keeps the opposite order to the point: asked for workers first, it offers objects first.
        providers = ProvidersOf(aroundPoint);
        SortByType(providers, !workersFirst);
    }
    if (providers.empty()) {
        return nullptr;
    }
    SceneObject* picked = providers.front()->GetInputSceneObject();
    // The filter judges the proxy, not the target it stands for. A refusal ends the pick; the next
    // provider is not tried.
    if (!isAllowed(picked)) {
        return nullptr;
    }
    if (picked != nullptr) {
        if (const auto* proxy = picked->GetComponent<InputProxy>()) {
            return proxy->Target;
        }
    }
    return picked;
}

bool InputPicker::IsOfType(const SceneObject* object, EInputType type) {
    // A null object has no provider, so it is of no type and the answer is false.
    const auto* provider = object != nullptr ? object->GetComponent<IInputProvider>() : nullptr;
    return provider != nullptr && provider->GetInputType() == type;
}

}  // namespace Game
