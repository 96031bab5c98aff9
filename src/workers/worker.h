#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/resource_type.h"
#include "map/buildings/worker_skin_type.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {

class IWorkerProviderBuilding;
class Task;
struct IconStack;
struct WorkerSkinSettings;

/// A worker as the rest of the level sees it. Nothing outside a worker holds its parts: the task queue, homes,
/// staircases, bonuses and the interface reach it only through this, and its AI steps through `IAIFacade`.
class IWorker {
public:
    virtual ~IWorker() = default;

    // What it is and where.
    virtual EWorkerType GetWorkerType() const = 0;
    virtual EWorkerState GetWorkerState() const = 0;
    virtual ESubLevelType GetSubLevelType() const = 0;
    /// Only homes, staircases and trolleys move a worker to another sub-level.
    virtual void SetSubLevelType(ESubLevelType levelType) = 0;
    virtual Engine::SceneObject* GetSceneObject() const = 0;

    // Work.
    /// Takes a task that the dispatch assigned to it, and builds its steps for it.
    virtual void RunTask(const std::shared_ptr<Task>& task) = 0;
    /// Drops its work, becomes free and walks home a second later.
    virtual void CancelTask() = 0;
    /// Null while it has none.
    virtual std::shared_ptr<Task> GetCurrentTask() const = 0;
    /// Seconds of work still queued for it; the largest float when it has none.
    virtual float GetLastTimeCurrentTask() const = 0;
    /// Its way home is blocked, or about to be; the dispatch passes it over.
    virtual bool IsWorkerBlocked() const = 0;
    /// Walks to the point and becomes free.
    virtual void GoToSpawnPoint(Engine::Vector3 point) = 0;
    /// Leaves the level at its end, towards the exit, after the delay.
    virtual void StartExitSequence(Engine::SceneObject& exitTarget, float delay) = 0;

    // Homes.
    virtual bool IsWorkerInBuilding() const = 0;
    /// The home it last entered; null before it has entered one. The task queue measures a paid task's way from it.
    virtual IWorkerProviderBuilding* GetWorkerProviderBuilding() const = 0;
    /// The home tells it that it is inside: it remembers the home and becomes `InBuilding`.
    virtual void WorkerEnter(IWorkerProviderBuilding& building) = 0;
    /// It leaves its home and tells the home so.
    virtual void WorkerExit() = 0;

    // What it carries home.
    virtual bool IsContainsResources() const = 0;
    virtual bool IsContainsResources(EResourceType type) const = 0;
    virtual void ResetContainsResources() = 0;

    // Speed. Walking speed is the base speed times the movement factor; working speed is the interaction factor.
    virtual float GetSpeed() const = 0;
    /// False when it already has a factor of that kind and id.
    virtual bool AddSpeedMultiplier(const WorkerSpeedMultiplier& multiplier) = 0;
    /// Removes every factor that the predicate picks; false when none was there.
    virtual bool RemoveSpeedMultiplier(const std::function<bool(const WorkerSpeedMultiplier&)>& predicate) = 0;
    virtual float GetMovementMultiplier() const = 0;
    virtual float GetInteractMultiplier() const = 0;
    /// The live list, in the order added; a new worker of a home copies the lasting ones of the home's first worker.
    virtual const std::vector<WorkerSpeedMultiplier>& GetAllSpeedMultipliers() const = 0;

    // Looks.
    virtual const IconStack& GetIconStack() const = 0;
    /// The current skin's icon for this worker; empty before a skin is applied.
    virtual Asset<Sprite> GetIcon() const = 0;
    /// Stores both looks, applying neither; homes call it before `SetSkin`.
    virtual void UpdateWorkerSkins(const WorkerSkinSettings* simpleSkin, const WorkerSkinSettings* superSkin) = 0;
    virtual void SetSkin(WorkerSkinType skinType) = 0;
    /// The current skin's variant for this worker; empty before a skin is applied.
    virtual std::string GetSkinName() const = 0;
};

}  // namespace Game
