/*
 * Keeps the stacks a thrown collectable carries, shows an icon for them and pays them out when the
 * interaction finishes. `SetResourceStack` has to come first: until then `OnInteractionFinished`
 * does nothing. The payout multiplies the stacks and goes through `DropResources`, which adds the
 * special effects of time and energy drinks to what the base class does.
 */
#include "interactables/kinds/taps/pickups/resource_tap_state.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/taps/pickups/energy_drink.h"
#include "level/timer/time_signals.h"
#include "map/workers/i_worker_manager.h"

namespace Game {

namespace {

/// The start pack adds this many of each kind to a thrown collectable.
constexpr int StartPackCount = 5;

}  // namespace

void ResourceTapState::Describe(Fields& fields) {
    TapableState::Describe(fields);
    fields("IconRenderer", IconRenderer);
}

void ResourceTapState::Exit() {
    BaseState::Exit();
}

// The bonus depends on the kinds given and not on their counts: stacks of 3 food and 1 time bring
// a start pack of 5 food and 5 time. Without the mark the additional resources are set to an empty
// list.
void ResourceTapState::SetResourceStack(const ResourceStacks& stack, bool isAdditionalResources) {
    _stack = stack;
    ResourceStacks startPack;
    if (isAdditionalResources) {
        for (const ResourceStack& given : stack) {
            startPack.push_back({StartPackCount, given.ResourceType});
        }
    }
    SetAdditionalResources(startPack, isAdditionalResources);
    ShowIcon();
    if (isAdditionalResources) {
        _signalBus->Fire(AppliedBoosterSignal{BoosterType::StartPack});
    }
}

// The override icon wins; without one the first stack's kind decides. With neither, the renderer
// keeps the sprite it has.
void ResourceTapState::ShowIcon() {
    SpriteRenderer* renderer =
        IconRenderer != nullptr ? IconRenderer : Object().GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (renderer == nullptr) {
        return;
    }
    if (_overrideIcon) {
        renderer->Sprite = _overrideIcon;
        return;
    }
    if (!_stack || _stack->empty()) {
        return;
    }
    // The icon arrives through a callback, by which time the collectable may be gone, so the
    // callback holds a weak reference and checks it.
    Weak<SpriteRenderer> shown = renderer;
    _uiIconLocator->GetResourceIconAsync(_stack->front().ResourceType, [shown](Asset<Sprite> icon) {
        if (SpriteRenderer* target = shown.Get()) {
            target->Sprite = icon;
        }
    });
}

// The multiplier applies to each stack's count: 2 time at a multiplier of 3 is paid out as 6. The
// amounts are worked out before the base class finishes the interaction.
void ResourceTapState::OnInteractionFinished(int multiplier) {
    if (!_stack) {
        return;
    }
    ResourceStacks given;
    for (const ResourceStack& stack : *_stack) {
        given.push_back(stack * multiplier);
    }
    TapableState::OnInteractionFinished(multiplier);
    DropResources(GetPosition(), given);
}

// The counts arrive here already multiplied, so the level time and the boost grow with the
// multiplier too.
void ResourceTapState::DropResources(Vector3 position, const ResourceStacks& resources) {
    TapableState::DropResources(position, resources);
    for (const ResourceStack& stack : resources) {
        if (stack.ResourceType == EResourceType::Time) {
            _signalBus->Fire(IncreaseLevelTimeSignal{static_cast<float>(stack.ResourceCount), false});
        } else if (stack.ResourceType == EResourceType::EnergyDrink) {
            BoostWorker(stack);
        }
    }
}

// A set `TargetWorker` gets the drink without a check for a running boost; just the search for the
// nearest worker leaves out boosted ones. If no worker is found, the drink has no effect.
void ResourceTapState::BoostWorker(const ResourceStack& stack) {
    IWorker* worker = TargetWorker;
    if (worker == nullptr) {
        worker = _workerManager->GetNearestWorkerWithoutSpeedBoost(EWorkerType::Worker, GetPosition());
    }
    if (worker != nullptr) {
        GiveEnergyDrink(*_signalBus, *worker, stack.ResourceCount);
    }
}

const ComponentType<ResourceTapState> resourceTapStateType;

}  // namespace Game
