/*
 * Loads a level scene with a single root for a test and supplies a worker home to stand in it.
 * LoadLevelScene adds the scope, then the installers, then whatever `fill` creates, and returns
 * the loaded root. TestHome is provider building and task target in one: three fields set its
 * answers, and the rest are fixed.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "level/vocabulary/level_enums.h"
#include "map/buildings/worker_provider_building.h"
#include "map/tasks/task_target.h"
#include "workers/worker.h"

namespace Testing {

/// Loads a level scene whose scope holds only these installers, after `fill` has put its objects under the root.
inline Engine::SceneObject& LoadLevelScene(const std::vector<std::string>& installers,
                                           const std::function<void(Engine::SceneObject& root)>& fill = {}) {
    // The builder captures the arguments by reference, which holds because Load runs it before
    // returning: the loaded root is read straight after.
    Engine::Scene& scene = Engine::Scenes::Load("level", [&](Engine::SceneObject* parent) -> Engine::SceneObject& {
        Engine::SceneObject& root = Engine::SceneObject::CreateDormant("GameSceneContext", parent);
        root.AddComponent<Engine::Scope>();
        for (const std::string& installer : installers) {
            Engine::ComponentKind::Find(installer)->AddTo(root);
        }
        // The default is an empty std::function, and calling one throws. The root is still dormant
        // when `fill` runs.
        if (fill) {
            fill(root);
        }
        return root;
    });
    return *scene.LoadedRoot;
}

/// A worker home as the registries and the graph see it.
class TestHome final : public Engine::Component, public Game::IWorkerProviderBuilding, public Game::ITaskTarget {
public:
    // Answers for both the workers provided and the worker wanted as a target, so the two sides
    // cannot disagree.
    Game::EWorkerType Type = Game::EWorkerType::Worker;
    Game::ESubLevelType SubLevel = Game::ESubLevelType::Main;
    bool Provides = true;

    Engine::SceneObject* GetSceneObject() const override { return &Object(); }

    bool IsProvideWorkers() const override { return Provides; }
    Game::EWorkerType GetProvidedWorkerType() const override { return Type; }
    // The home passes itself on to the worker and keeps no tally, so both building counts stay 0
    // however many enter.
    void WorkerEnter(Game::IWorker& worker) override { worker.WorkerEnter(*this); }
    void WorkerExit(Game::IWorker& /*worker*/) override {}
    int WorkerCount() const override { return 0; }
    int WorkerInBuildingCount() const override { return 0; }
    Game::WorkerSkinType GetWorkerSkinType() const override { return Game::WorkerSkinType::Simple; }
    std::vector<Engine::Vector3> GetWorkerPositions() const override { return {}; }
    // Every number gives the home's own position, although the list of positions is empty.
    Engine::Vector3 GetWorkerPosition(int /*number*/) const override { return Object().GetPosition(); }
    Engine::Vector3 GetWorkerPosition(const Game::IWorker& /*worker*/) const override { return Object().GetPosition(); }

    Game::EWorkerType GetWorkerType() const override { return Type; }
    Game::EHandleType GetHandleType() const override { return {}; }
    Game::ESubLevelType GetSubLevelType() const override { return SubLevel; }
    // The number wanted by the home as a task target, apart from WorkerCount, which is the
    // building's side.
    int GetWorkerCount() const override { return 1; }
    Game::ResourceStacks GetRequireResourceStack() const override { return {}; }
    bool IsInputAvailable() const override { return true; }
    std::string GetAchievementTag() const override { return {}; }
    bool IsAllWorkersAtOnce() const override { return true; }
    Game::ECancelCommandType GetCancelType() const override { return Game::ECancelCommandType::Task; }
    bool IsCheckPathToTarget() const override { return true; }
    bool IsCheckCustomAbilityCreateTask() const override { return false; }
    bool CheckCustomAbilityCreateTask() override { return true; }
};

}  // namespace Testing
