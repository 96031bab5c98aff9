#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "level/vocabulary/bounds.h"
#include "level/vocabulary/hint_provider.h"
#include "map/input/input_provider.h"
#include "workers/ai/ai_facade.h"
#include "workers/handlers/comics_controller.h"
#include "workers/icon_stack.h"
#include "workers/worker.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Game {

class AudioManager;
class IWorkerController;
class IWorkerView;
class WorkerModel;
class PlayableAudio;
class WorkerMovementController;
class WorkerPlayingHandler;
struct SkeletonSkin;
struct WorkerAudioSettings;

/// The one door into a worker: the task queue, homes, bonuses, boosters, totems, staircases and the interface talk to
/// it as `IWorker`, and the worker's AI steps as `IAIFacade`. It forwards most of that to the worker's parts; what it
/// keeps itself are the speed factors, the look and the worker's place among its kind.
///
///     worker.AddSpeedMultiplier({.type = WorkerSpeedMultiplierType::Movement, .id = "totem", .multiplier = 1.5f});
///     worker.RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) { return m.id == "totem"; });
class WorkerFacade : public Component,
                     public IWorker,
                     public IAIFacade,
                     public IHintProvider,
                     public IBounds,
                     public IInputProvider,
                     public IDisposable {
public:
    /// The walking factor never exceeds this, unless a teleport or a staircase sets it.
    static constexpr float MaxMultiplier = 2.5f;
    /// How far above the worker its hint stands.
    static constexpr float HintHeight = 1.8f;

    IconStack WorkerIconStack;
    EWorkerType WorkerType = EWorkerType::Worker;
    Asset<WorkerSkinSettings> SimpleSkeletonSkin;
    Asset<WorkerSkinSettings> SuperSkeletonSkin;

    void Describe(Fields& fields) override;

    // IWorker
    EWorkerType GetWorkerType() const override { return WorkerType; }
    EWorkerState GetWorkerState() const override;
    ESubLevelType GetSubLevelType() const override { return _subLevelType; }
    void SetSubLevelType(ESubLevelType levelType) override { _subLevelType = levelType; }
    SceneObject* GetSceneObject() const override { return &Object(); }
    /// Plays one of the look's task sounds, then lets the controller build the steps.
    void RunTask(const std::shared_ptr<Task>& task) override;
    void CancelTask() override;
    std::shared_ptr<Task> GetCurrentTask() const override;
    float GetLastTimeCurrentTask() const override;
    bool IsWorkerBlocked() const override;
    void GoToSpawnPoint(Vector3 point) override;
    void StartExitSequence(SceneObject& exitTarget, float delay) override;
    bool IsWorkerInBuilding() const override;
    IWorkerProviderBuilding* GetWorkerProviderBuilding() const override { return _workerProviderBuilding; }
    void WorkerEnter(IWorkerProviderBuilding& building) override;
    void WorkerExit() override;
    bool IsContainsResources() const override;
    bool IsContainsResources(EResourceType type) const override;
    void ResetContainsResources() override;
    float GetSpeed() const override;
    bool AddSpeedMultiplier(const WorkerSpeedMultiplier& multiplier) override;
    bool RemoveSpeedMultiplier(const std::function<bool(const WorkerSpeedMultiplier&)>& predicate) override;
    float GetMovementMultiplier() const override;
    float GetInteractMultiplier() const override;
    const std::vector<WorkerSpeedMultiplier>& GetAllSpeedMultipliers() const override { return _speedMultipliers; }
    const IconStack& GetIconStack() const override { return WorkerIconStack; }
    Asset<Sprite> GetIcon() const override;
    void UpdateWorkerSkins(const WorkerSkinSettings* simpleSkin, const WorkerSkinSettings* superSkin) override;
    void SetSkin(WorkerSkinType skinType) override;
    std::string GetSkinName() const override;

    // IAIFacade
    IAIMovementController& GetMovementController() override;
    IAIViewController* GetViewController() override;
    IAIAnimationController& GetAnimationController() override;

    // IHintProvider: a worker's hint says only that it cannot get through.
    bool IsShowingHint() const override { return true; }
    void OnHintShown(UIHint& hint) override;
    Vector3 GetHintPosition(EHintPositionType type) const override;

    // IBounds, IInputProvider
    /// The collider's; without one, a unit box around the worker.
    Rect GetBounds() const override;
    SceneObject* GetInputSceneObject() const override { return &Object(); }
    EInputType GetInputType() const override { return EInputType::Worker; }

    // The worker's own parts and its kinds.
    float GetEpsilon() const;
    /// Null without one.
    Collider* GetCollider() const { return _collider2D.Get(); }
    IWorkerController& GetWorkerController() const { return *_workerController; }
    IWorkerView& GetWorkerView() const { return *_workerView; }
    WorkerModel& GetWorkerModel() const { return *_workerModel; }
    WorkerMovementController& GetWorkerMovementController() const { return *_workerMovementController; }
    /// The worker's movement counts down the time-limited ones in place.
    std::vector<WorkerSpeedMultiplier>& GetSpeedMultipliers() { return _speedMultipliers; }
    /// Null before a look is applied.
    const SkeletonSkin* GetCurrentSkin() const { return _currentWorkerSkin; }

    /// Starts the looped steps anew.
    void PlayMoveAudio();
    void StopMoveAudio();
    void PlayDropResourceAudio();

    /// Its number among its kind, which picks its variant of the look, its icon and its dance.
    void SetWorkerIndex(int workerIndex);
    int GetWorkerIndex() const { return _workerIndex; }
    void Sad();

    void EnableComics(EComicsAnim anim);
    void SkipComics();
    void DisableComics();

    /// Ends the worker: its object goes.
    void Dispose() override;
    void OnDestroy() override;

protected:
    void Construct() override;

private:
    bool HasBoostingMovementMultiplier() const;
    /// To the view and the comics figure, for the present worker index.
    void ApplyCurrentSkin();
    void PlayOnce(const Asset<AudioClip>& clip);

    Inject<WorkerAudioSettings> _audioSettings;
    Inject<AudioManager> _audioManager;
    Inject<WorkerModel> _workerModel;
    Inject<IWorkerView> _workerView;
    Inject<IWorkerController> _workerController;
    Inject<WorkerMovementController> _workerMovementController;
    Inject<IAIAnimationController> _workerAnimationController;
    InjectOptional<WorkerPlayingHandler> _workerPlayingHandler;
    InjectOptional<Collider> _collider2D;
    InjectOptional<IComicsController> _comicsController;
    Inject<SignalBus> _signalBus;

    IWorkerProviderBuilding* _workerProviderBuilding = nullptr;
    const WorkerSkinSettings* _simpleSkin = nullptr;
    const WorkerSkinSettings* _superSkin = nullptr;
    /// The walking loop, stopped before the next walk and when a walk ends.
    Weak<PlayableAudio> _currentPlayableAudio;
    const SkeletonSkin* _currentWorkerSkin = nullptr;
    int _workerIndex = 0;
    std::vector<WorkerSpeedMultiplier> _speedMultipliers;
    ESubLevelType _subLevelType = ESubLevelType::Main;
};

}  // namespace Game
