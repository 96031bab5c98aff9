#pragma once

#include <string_view>

#include "interactables/homes/worker_building.h"

namespace Engine {
class FigureRenderer;
}

namespace Game {

class IHungryProvider;
class IInteractableManager;

/// A home whose special workers sleep in it until the player wakes them: it shows a sleeper while they sleep, plays a
/// wake-up animation when they are woken and then lets them out onto the map, fed. It can be woken only while some
/// object on its sub-level has work for its kind of worker.
class SleepingWorkerBuilding : public WorkerBuilding {
public:
    /// Plays once as the workers wake; without one they come out at once.
    Engine::FigureRenderer* _afterInteractAnimation = nullptr;

    void Describe(Fields& fields) override;

    /// Some object of the interactable registry on the home's sub-level asks for the home's kind of worker now and can
    /// be worked.
    bool IsTargetAvailable() const;
    /// Lets the workers out: fed, at the first start place, and then tells the object and its script.
    void SpawnFacade();

protected:
    void Construct() override;

    /// The worker's hunger, when its view has one.
    static IHungryProvider* HungerOf(IWorker* worker);

    /// The sleeper: when unset, the first figure among the home's children. Each kind of home names it in its own way.
    Engine::SceneObject* _sleepObject = nullptr;
    bool _whilePlayAnimation = false;

    /// Hides the sleeper and plays the wake-up animation, at whose end the workers come out.
    void WakeUp();
    void ShowSleeper(bool isShown) const;
    /// The two signals of a finished interaction of the home.
    void FireInteractionFinished();
    /// What the workers hear as they are let out, before the home's signals.
    virtual void OnWorkerReleased(IWorker& /*worker*/) {}
    /// The home starts to look out for the moment it falls asleep again.
    virtual void WatchForSleep() = 0;
    /// The event that the home's script hears once its workers are out.
    virtual std::string_view GetReadyEvent() const = 0;

private:
    Inject<IInteractableManager> _interactableManager;
};

}  // namespace Game
