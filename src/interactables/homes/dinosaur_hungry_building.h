#pragma once

#include "interactables/homes/sleeping_worker_building.h"

namespace Game {

/// The den of hungry dinosaurs, made when the level is set up. While all of them are hungry it shows a sleeping
/// dinosaur and can be tapped, when there is work for them; the finished work feeds them all and lets them out.
/// When all of them are hungry again, it shows the sleeper again. Its state never changes, and boosters pass it by.
///
///     DinosaurHungryBuilding:
///       StartState: 1
///       WorkerType: DinosaurHungry
///       WorkerTemplate: workers/dinosaur_hungry
///       _dinoSleepObject: Sleeper
///       _afterInteractAnimation: Waking
class DinosaurHungryBuilding final : public SleepingWorkerBuilding {
public:
    void Describe(Fields& fields) override;
    void Tick() override;
    bool IsInteractable() const override;
    bool IsShowingHint() const override;
    bool IsShowingOutline() const override;
    /// Feeds and lets out; the den itself does not change.
    void OnInteractionFinished(int multiplier) override;
    void AppliedBooster(const BoosterSceneSettings& /*settings*/) override {}

    /// Every dinosaur of the den waits for food; a den without dinosaurs counts as hungry.
    bool IsHungry() const;

protected:
    void WatchForSleep() override { _isCheckHungry = true; }
    std::string_view GetReadyEvent() const override { return "DINO_READY"; }

private:
    /// The den is hungry, there is work, and it is not waking.
    bool IsReadyToFeed() const;

    bool _isCheckHungry = true;
};

}  // namespace Game
