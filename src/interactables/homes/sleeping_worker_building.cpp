/*
 * Carries the sleep and wake-up cycle that its derived homes share. Construct shows the sleeper
 * and hides the wake-up figure; WakeUp swaps the two and, when the clip completes or at once if
 * there is none, calls SpawnFacade. That feeds, places and releases the workers, then sends the
 * signals and the script event. _whilePlayAnimation marks the time in between, and derived homes
 * read it to refuse a second tap.
 */
#include "interactables/homes/sleeping_worker_building.h"

#include "engine/animation/figure_renderer.h"
#include "engine/animation/track_entry.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/object_signals.h"
#include "level/vocabulary/balance_settings.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "workers/ai/hungry_provider.h"
#include "workers/i_worker_view.h"
#include "workers/worker_facade.h"

namespace Game {

void SleepingWorkerBuilding::Describe(Fields& fields) {
    WorkerBuilding::Describe(fields);
    fields("_afterInteractAnimation", _afterInteractAnimation);
}

void SleepingWorkerBuilding::Construct() {
    WorkerBuilding::Construct();
    if (_sleepObject == nullptr) {
        for (FigureRenderer* figure : Object().GetComponentsInChildren<FigureRenderer>(Inactive::Include)) {
            // The wake-up figure may be the first one in the tree; taken as the sleeper, it would
            // be shown and then hidden again by the lines below.
            if (figure != _afterInteractAnimation) {
                _sleepObject = &figure->Object();
                break;
            }
        }
    }
    ShowSleeper(true);
    if (_afterInteractAnimation != nullptr) {
        _afterInteractAnimation->Object().SetActive(false);
    }
}

void SleepingWorkerBuilding::ShowSleeper(bool isShown) const {
    if (_sleepObject != nullptr) {
        _sleepObject->SetActive(isShown);
    }
}

IHungryProvider* SleepingWorkerBuilding::HungerOf(IWorker* worker) {
    auto* facade = dynamic_cast<WorkerFacade*>(worker);
    // The cast gives null for a null worker too, so callers need to test only the result.
    return facade != nullptr ? dynamic_cast<IHungryProvider*>(&facade->GetWorkerView()) : nullptr;
}

bool SleepingWorkerBuilding::IsTargetAvailable() const {
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        const auto* object = dynamic_cast<const StateController*>(target);
        const BalanceSettings* balance = object != nullptr ? object->GetBalanceSettings() : nullptr;
        // All four must hold for one and the same target. A fitting object on another sub-level,
        // or one that cannot be worked now, does not count.
        if (balance != nullptr && balance->WorkerType == WorkerType && object->GetSubLevelType() == GetSubLevelType() &&
            object->IsInteractable()) {
            return true;
        }
    }
    return false;
}

void SleepingWorkerBuilding::WakeUp() {
    ShowSleeper(false);
    if (_afterInteractAnimation == nullptr) {
        SpawnFacade();
        return;
    }
    _afterInteractAnimation->Reset();
    // Asked after the reset, so the settings below go to the entry that is about to play.
    const TrackHandle entry = _afterInteractAnimation->GetCurrent(0);
    if (entry == nullptr) {
        // A wake-up figure without a clip to play would keep the workers asleep for ever.
        SpawnFacade();
        return;
    }
    // Once only, even where the clip is a loop.
    entry->Loop = false;
    entry->OnComplete.Add(this, [this] {
        // The callback acts only during a wake-up begun by WakeUp; any further completion of the
        // entry is ignored and cannot release the workers twice.
        if (!_whilePlayAnimation) {
            return;
        }
        _afterInteractAnimation->Object().SetActive(false);
        SpawnFacade();
        // Lowered after SpawnFacade, so whoever hears its signals and asks whether the home can be
        // woken still finds it waking.
        _whilePlayAnimation = false;
    });
    entry->SetTime(0.001f);
    entry->TimeScale = 1;
    _whilePlayAnimation = true;
    _afterInteractAnimation->Object().SetActive(true);
}

void SleepingWorkerBuilding::SpawnFacade() {
    for (IWorker* worker : GetWorkers()) {
        if (IHungryProvider* hunger = HungerOf(worker)) {
            hunger->Feed();
        }
        if (SceneObject* object = worker->GetSceneObject()) {
            // Every worker goes to stand 0, whatever its own number, so they all come out at the
            // same place.
            object->SetPosition(GetWorkerPosition(0));
        }
        OnWorkerReleased(*worker);
    }
    FireInteractionFinished();
    WatchForSleep();
    GetSignalBus().Fire(StateChangedSignal{});
    SendFsmEvent(GetReadyEvent());
}

void SleepingWorkerBuilding::FireInteractionFinished() {
    GetSignalBus().Fire(InteractionFinishedSignal{});
    GetSignalBus().Fire(InteractionFinishedGlobalSignal{this});
}

}  // namespace Game
