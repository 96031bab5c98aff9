/*
 * Stands in for a worker with fixed, harmless answers, so that code under test can be handed one
 * without a real worker behind it. A test steers it through the public Object and State, and reads
 * back Cancels and Destinations. Tasks, buildings, skins and speed changes are accepted and
 * dropped, so these calls leave its state as it was.
 */
#pragma once

#include <limits>

#include "engine/scene/scene_object.h"
#include "workers/icon_stack.h"
#include "workers/worker.h"

namespace Testing {

/// A worker that stands where its object stands and notes what it is told.
class FakeWorker final : public Game::IWorker {
public:
    // The object is borrowed and not deleted here, so it must outlive the worker's use. It may be
    // null, and then GetSceneObject returns null too.
    explicit FakeWorker(Engine::SceneObject* object = nullptr, Game::EWorkerState state = Game::EWorkerState::Free)
        : Object(object), State(state) {}

    Game::EWorkerType GetWorkerType() const override { return Game::EWorkerType::Worker; }
    Game::EWorkerState GetWorkerState() const override { return State; }
    Game::ESubLevelType GetSubLevelType() const override { return Game::ESubLevelType::Main; }
    void SetSubLevelType(Game::ESubLevelType) override {}
    Engine::SceneObject* GetSceneObject() const override { return Object; }
    // The task is not kept, so GetCurrentTask stays null even after a run.
    void RunTask(const std::shared_ptr<Game::Task>&) override {}
    // Counts the call and leaves State alone; a test that needs a free worker afterwards sets
    // State itself.
    void CancelTask() override { ++Cancels; }
    std::shared_ptr<Game::Task> GetCurrentTask() const override { return nullptr; }
    // The largest float, so a comparison with a time window does not take this worker for one
    // about to finish.
    float GetLastTimeCurrentTask() const override { return std::numeric_limits<float>::max(); }
    bool IsWorkerBlocked() const override { return false; }
    // The point is noted in call order, but Object is not moved there.
    void GoToSpawnPoint(Engine::Vector3 point) override { Destinations.push_back(point); }
    void StartExitSequence(Engine::SceneObject&, float) override {}
    // Follows State, so setting State to InBuilding changes both answers together.
    bool IsWorkerInBuilding() const override { return State == Game::EWorkerState::InBuilding; }
    void WorkerEnter(Game::IWorkerProviderBuilding&) override {}
    void WorkerExit() override {}
    bool IsContainsResources() const override { return false; }
    bool IsContainsResources(Game::EResourceType) const override { return false; }
    void ResetContainsResources() override {}
    float GetSpeed() const override { return 1; }
    // False goes with the list below staying empty: nothing is added, so nothing can be removed.
    bool AddSpeedMultiplier(const Game::WorkerSpeedMultiplier&) override { return false; }
    bool RemoveSpeedMultiplier(const std::function<bool(const Game::WorkerSpeedMultiplier&)>&) override {
        return false;
    }
    float GetMovementMultiplier() const override { return 1; }
    float GetInteractMultiplier() const override { return 1; }
    // The reference points into this worker and is valid for as long as the worker lives.
    const std::vector<Game::WorkerSpeedMultiplier>& GetAllSpeedMultipliers() const override { return _multipliers; }
    const Game::IconStack& GetIconStack() const override { return _icons; }
    Engine::Asset<Engine::Sprite> GetIcon() const override { return {}; }
    void UpdateWorkerSkins(const Game::WorkerSkinSettings*, const Game::WorkerSkinSettings*) override {}
    void SetSkin(Game::WorkerSkinType) override {}
    std::string GetSkinName() const override { return {}; }

    Engine::SceneObject* Object;
    Game::EWorkerState State;
    int Cancels = 0;
    std::vector<Engine::Vector3> Destinations;

private:
    std::vector<Game::WorkerSpeedMultiplier> _multipliers;
    Game::IconStack _icons;
};

}  // namespace Testing
