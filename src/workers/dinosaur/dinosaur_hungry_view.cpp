/*
 * Shows or hides a worker by its hunger and tracks the level objects that still need its kind.
 * OnStart fills the list, the destroy signal shortens it, and an empty list makes IsAllFeed true,
 * which DinosaurHungryController reads to skip the hunger. Until OnStart has run, the list is
 * empty as well.
 */
#include "workers/dinosaur/dinosaur_hungry_view.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/interactable_target.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "workers/worker_facade.h"

namespace Game {

void DinosaurHungryView::Describe(Fields& fields) {
    WorkerView::Describe(fields);
    fields("IsHungry", _isHungry);
}

void DinosaurHungryView::Initialize() {
    WorkerView::Initialize();
    _workerBus->Subscribe(this, &DinosaurHungryView::OnInteractableDestroyed);
    SetVisibility(false);
}

void DinosaurHungryView::OnStart() {
    WorkerView::OnStart();
    CollectTargets();
    SetVisibility(IsShownAtStart());
}

// Targets without a balance, or with one for another worker type, are left out; with no facade the
// type falls back to DinosaurHungry.
void DinosaurHungryView::CollectTargets() {
    const EWorkerType ownType = _facade ? _facade->GetWorkerType() : EWorkerType::DinosaurHungry;
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(target);
        const BalanceSettings* balance = provider != nullptr ? provider->GetBalanceSettings() : nullptr;
        if (balance != nullptr && balance->WorkerType == ownType) {
            _interactableTargets.push_back(target);
        }
    }
}

void DinosaurHungryView::OnDestroy() {
    _workerBus->Unsubscribe<InteractableDestroyedSignal>(this);
    WorkerView::OnDestroy();
}

void DinosaurHungryView::Feed() {
    _isHungry = false;
    SetVisibility(true);
}

void DinosaurHungryView::Hungry() {
    _isHungry = true;
    SetVisibility(false);
    // Fired after the flag and the visibility have changed, so a listener that asks finds the
    // dinosaur already hungry.
    if (!IsAllFeed()) {
        _workerBus->Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    }
}

void DinosaurHungryView::SetHorizontalScale(float sign) {
    // A sign of 1 reaches the base as -1, and -1 as 1.
    WorkerView::SetHorizontalScale(-sign);
}

void DinosaurHungryView::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    // Keeps no pointer to a destroyed object; one of another kind is not in the list, and erasing
    // it changes nothing.
    std::erase(_interactableTargets, signal.InteractableTarget);
}

const ComponentType<DinosaurHungryView> dinosaurHungryViewType;

}  // namespace Game
