/*
 * Shows and hides one icon per resource kind according to what the state still wants to be sent.
 * Construction finds the state, subscribes to the signals and requests the sprites, which are
 * filled in through a callback. The first refresh lights every icon; later ones only hide icons
 * whose kind is covered, so bringing one back is left to the additional update.
 */
#include "interactables/kinds/accumulators/accumulator_icon_handler.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/object_signals.h"
#include "level/states/game_state_signals.h"

namespace Game {

namespace {

/// Closer to opaque than a fade ever leaves an icon.
constexpr float OpaqueAlpha = 0.99999f;

}  // namespace

void AccumulatorIconSet::Describe(Fields& fields) {
    fields("ResourceType", ResourceType);
    fields("SpriteView", SpriteView);
    fields("OutlineRenderer", OutlineRenderer);
}

void AccumulatorIconSet::SetAlpha(float alpha) const {
    for (SpriteRenderer* renderer : {SpriteView, OutlineRenderer}) {
        if (renderer != nullptr) {
            renderer->SetAlpha(alpha);
        }
    }
}

// A set without a main sprite counts as opaque, so that its outline still gets hidden.
bool AccumulatorIconSet::IsOpaque() const {
    return SpriteView == nullptr || SpriteView->GetAlpha() >= OpaqueAlpha;
}

void AccumulatorIconHandler::Describe(Fields& fields) {
    fields("_accumulatorIconSets", _accumulatorIconSets);
}

void AccumulatorIconHandler::Construct() {
    _parent = AccumulatorHandlerParent::Find(*this, "AccumulatorIconHandler");
    _signalBus->Subscribe<StateChangedSignal>(this, [this] { OnStateChanged(); });
    _signalBus->Subscribe<AdditionalUpdateSignal>(this, [this] { OnAdditionalUpdate(); });
    _signalBus->Subscribe(this, &AccumulatorIconHandler::OnGameStateChanged);
    for (const AccumulatorIconSet& set : _accumulatorIconSets) {
        // The callback may run after the handler is gone, so it checks a weak handle first. The
        // set is captured by value and does not depend on the handler's vector.
        const Weak<Component> self = this;
        _iconLocator->GetResourceIconAsync(set.ResourceType, [self, set](const Asset<Sprite>& icon) {
            if (!self) {
                return;
            }
            for (SpriteRenderer* renderer : {set.SpriteView, set.OutlineRenderer}) {
                if (renderer != nullptr) {
                    renderer->Sprite = icon;
                }
            }
        });
    }
}

void AccumulatorIconHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::BoosterApplying) {
        OnStateChanged();
    }
}

void AccumulatorIconHandler::OnStateChanged() {
    // Whichever signal comes first, this call lights every icon without looking at the needs and
    // ends there. Hiding starts with the second call.
    if (!_isInit) {
        _isInit = true;
        for (const AccumulatorIconSet& set : _accumulatorIconSets) {
            set.SetAlpha(1);
        }
        return;
    }
    const ResourceStacks toSend = _parent.State->GetCostResources();
    for (const AccumulatorIconSet& set : _accumulatorIconSets) {
        const bool isWanted = CountOf(toSend, set.ResourceType) > 0;
        // An icon already below the opaque threshold, hidden or partly faded, keeps its alpha.
        if (!isWanted && set.IsOpaque()) {
            set.SetAlpha(0);
        }
    }
}

// Wanted kinds are lit here because the refresh at the end only hides once it has been
// initialised. If one kind still needs 2 and another 0, the first goes to alpha 1 and the second,
// if opaque, to 0.
void AccumulatorIconHandler::OnAdditionalUpdate() {
    const ResourceStacks toSend = _parent.State->GetCostResources();
    for (const AccumulatorIconSet& set : _accumulatorIconSets) {
        if (CountOf(toSend, set.ResourceType) > 0) {
            set.SetAlpha(1);
        }
    }
    OnStateChanged();
}

const ComponentType<AccumulatorIconHandler> accumulatorIconHandlerType;

}  // namespace Game
