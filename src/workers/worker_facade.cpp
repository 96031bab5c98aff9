/*
 * Answers the calls of the level and of the AI for one worker, mostly by passing them on to the
 * injected model, controller, movement and view. Speed factors sit in one list: a change alters
 * the list first and then tells the view and the signal bus, while the factor getters compute from
 * the list at each call. A look starts as stored settings, becomes the current skin in `SetSkin`,
 * and is pushed to the view and the comics figure, again whenever the worker's index changes. Both
 * settings must be stored before `SetSkin` has any effect.
 */
#include "workers/worker_facade.h"

#include <algorithm>

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/animation/figure.h"
#include "engine/async/routine.h"
#include "engine/audio/audio_clip.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "level/feedback/ui_hint.h"
#include "level/sublevels/sub_level_manager.h"
#include "level/vocabulary/worker_settings.h"
#include "map/buildings/worker_provider_building.h"
#include "map/workers/worker_signals.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/handlers/worker_playing_handler.h"
#include "workers/i_worker_controller.h"
#include "workers/i_worker_view.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/view/skeleton_skin.h"
#include "workers/worker_model.h"

namespace Game {
namespace {

// Kind and id must both match, since a working factor may carry the same id as a walking one.
bool IsMovementWithId(const WorkerSpeedMultiplier& multiplier, std::string_view id) {
    return multiplier.type == WorkerSpeedMultiplierType::Movement && multiplier.id == id;
}

/// Teleports, staircases and the walk out are no boost that the player should see.
bool ShowsBoost(const WorkerSpeedMultiplier& multiplier) {
    // The trail is the default: a movement factor with any id but these three shows it, so a new
    // kind of silent speed-up has to be listed here.
    return multiplier.type == WorkerSpeedMultiplierType::Movement &&
           multiplier.id != WorkerSpeedMultiplierIds::ExitSequence &&
           multiplier.id != WorkerSpeedMultiplierIds::Teleport && multiplier.id != WorkerSpeedMultiplierIds::Staircase;
}

}  // namespace

void WorkerFacade::Describe(Fields& fields) {
    fields("WorkerIconStack", WorkerIconStack);
    fields("WorkerType", WorkerType);
    fields("SimpleSkeletonSkin", SimpleSkeletonSkin);
    fields("SuperSkeletonSkin", SuperSkeletonSkin);
}

// The worker starts with no speed factors and with the sub-level its position falls in. That
// position is read only once here, so whoever moves the worker to another sub-level has to call
// `SetSubLevelType`.
void WorkerFacade::Construct() {
    const Vector3 position = Object().GetPosition();
    _subLevelType = SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y);
    _simpleSkin = SimpleSkeletonSkin.Get();
    _superSkin = SuperSkeletonSkin.Get();
    _speedMultipliers.clear();
    if (_simpleSkin && _superSkin) {
        // The skin comes in as a parameter and not as a capture: a coroutine keeps its parameters
        // in its own frame, whereas captures live in this temporary lambda, which is gone before
        // the routine resumes.
        StartRoutine([](const WorkerSkinSettings* skin) -> Routine {
            // One figure a frame, so that putting on the super look later does not stall a frame.
            for (const SkeletonAsset* part :
                 {&skin->WorkerSkin.Down, &skin->WorkerSkin.UpRight, &skin->WorkerSkin.DownRight}) {
                // The first figure without data ends the loop, so if `UpRight` has none,
                // `DownRight` is not asked for here.
                if (!part->SkeletonDataAsset.Get()) {
                    co_return;
                }
                co_await NextFrame();
            }
        }(_superSkin));
    }
}

EWorkerState WorkerFacade::GetWorkerState() const {
    return _workerModel->GetWorkerState();
}

void WorkerFacade::RunTask(const std::shared_ptr<Task>& task) {
    // Before a skin is applied there is no look to ask for a sound, and a look may also give an
    // empty clip. The task runs in both cases.
    if (_currentWorkerSkin) {
        if (Asset<AudioClip> clip = _currentWorkerSkin->RunTask()) {
            PlayOnce(clip);
        }
    }
    _workerController->RunTask(task);
}

void WorkerFacade::CancelTask() {
    _workerController->CancelTask(true);
    _workerController->GoHomeTask(1);
}

std::shared_ptr<Task> WorkerFacade::GetCurrentTask() const {
    return _workerModel->GetCurrentTask();
}

float WorkerFacade::GetLastTimeCurrentTask() const {
    return _workerController->GetLastTimeCurrentTask();
}

bool WorkerFacade::IsWorkerBlocked() const {
    return _workerPlayingHandler && _workerPlayingHandler->IsBlockedOrWillBlocked();
}

void WorkerFacade::GoToSpawnPoint(Vector3 point) {
    _workerController->GoToSpawnPoint(point);
}

void WorkerFacade::StartExitSequence(SceneObject& exitTarget, float delay) {
    _workerController->StartExitSequence(exitTarget, delay);
}

bool WorkerFacade::IsWorkerInBuilding() const {
    // Judged by the state and not by the home pointer, which stays set after the worker has left.
    return GetWorkerState() == EWorkerState::InBuilding;
}

void WorkerFacade::WorkerEnter(IWorkerProviderBuilding& building) {
    _workerProviderBuilding = &building;
    _workerModel->SetWorkerState(EWorkerState::InBuilding);
}

// The home is told first, before this method changes the state to `Free` and shows the view. A
// worker that has never entered a home only logs an error there and still ends up free and
// visible. The home pointer is not cleared, so the last home can still be asked for.
void WorkerFacade::WorkerExit() {
    if (_workerProviderBuilding) {
        _workerProviderBuilding->WorkerExit(*this);
    } else {
        Log::TraceErrorFormat(GameLogTag::Behaviour, &Object(),
                              "WorkerFacade: WorkerProviderBuilding for worker [{0}]:[{1}] is NULL", WorkerType,
                              _workerIndex);
    }
    _workerModel->SetWorkerState(EWorkerState::Free);
    _workerView->SetVisibility(true);
}

bool WorkerFacade::IsContainsResources() const {
    return _workerController->IsContainsResources();
}

bool WorkerFacade::IsContainsResources(EResourceType type) const {
    return _workerController->IsContainsResources(type);
}

void WorkerFacade::ResetContainsResources() {
    _workerController->ResetContainsResources();
}

float WorkerFacade::GetSpeed() const {
    return _workerMovementController->GetSpeed();
}

float WorkerFacade::GetEpsilon() const {
    return _workerMovementController->GetEpsilon();
}

// Kind and id together are the key. A `Movement` and an `Interact` factor can both be called
// "totem", but a second `Movement` "totem" is refused even with another multiplier, and the held
// value stays as it was.
bool WorkerFacade::AddSpeedMultiplier(const WorkerSpeedMultiplier& multiplier) {
    const bool exists = std::ranges::any_of(_speedMultipliers, [&](const WorkerSpeedMultiplier& held) {
        return held.type == multiplier.type && held.id == multiplier.id;
    });
    if (exists) {
        Log::TraceWarningFormat(GameLogTag::Behaviour,
                                "WorkerFacade: Movement multiplier {0} with id {1} already exists",
                                EnumName(multiplier.type), multiplier.id);
        return false;
    }
    _speedMultipliers.push_back(multiplier);
    if (ShowsBoost(multiplier)) {
        _workerView->ShowMovementBoostEffect(true, true);
    }
    // Fired once the factor is in the list, so a listener that asks for the multiplier gets the
    // new value.
    _signalBus->Fire(WorkerSpeedUpdatedSignal{this, multiplier.type});
    return true;
}

// The kinds are noted during the erasing because the factors are gone by the time the signals are
// fired. Picking two `Movement` factors and one `Interact` factor gives two signals, `Movement`
// first. If nothing is picked, no signal is fired and the trail is left alone.
bool WorkerFacade::RemoveSpeedMultiplier(const std::function<bool(const WorkerSpeedMultiplier&)>& predicate) {
    bool removedKinds[2] = {false, false};
    std::erase_if(_speedMultipliers, [&](const WorkerSpeedMultiplier& multiplier) {
        const bool isPicked = predicate(multiplier);
        // The kind serves as the index, so its values must stay 0 and 1; a third kind would need a
        // longer array and a place in the check and the loop below.
        removedKinds[static_cast<int>(multiplier.type)] |= isPicked;
        return isPicked;
    });
    if (!removedKinds[0] && !removedKinds[1]) {
        return false;
    }
    // Each listener cares for one kind, and a removal may take both.
    for (const WorkerSpeedMultiplierType type :
         {WorkerSpeedMultiplierType::Movement, WorkerSpeedMultiplierType::Interact}) {
        if (removedKinds[static_cast<int>(type)]) {
            _signalBus->Fire(WorkerSpeedUpdatedSignal{this, type});
        }
    }
    if (!HasBoostingMovementMultiplier()) {
        _workerView->ShowMovementBoostEffect(false, false);
    }
    return true;
}

bool WorkerFacade::HasBoostingMovementMultiplier() const {
    return std::ranges::any_of(_speedMultipliers, [](const WorkerSpeedMultiplier& multiplier) {
        return multiplier.type == WorkerSpeedMultiplierType::Movement &&
               multiplier.id != WorkerSpeedMultiplierIds::ExitSequence;
    });
}

// A teleport factor wins over a staircase one, and either replaces the whole product and passes by
// the cap. With a teleport at 4 and a totem at 1.5 the result is 4, neither 6 nor 2.5.
float WorkerFacade::GetMovementMultiplier() const {
    for (const std::string_view overriding :
         {WorkerSpeedMultiplierIds::Teleport, WorkerSpeedMultiplierIds::Staircase}) {
        const auto found = std::ranges::find_if(_speedMultipliers, [&](const WorkerSpeedMultiplier& multiplier) {
            return IsMovementWithId(multiplier, overriding);
        });
        if (found != _speedMultipliers.end()) {
            return found->multiplier;
        }
    }
    float product = 1;
    for (const WorkerSpeedMultiplier& multiplier : _speedMultipliers) {
        if (multiplier.type == WorkerSpeedMultiplierType::Movement) {
            product *= multiplier.multiplier;
        }
    }
    // Factors of 1.5 and 2 make 3, which is cut to 2.5. Nothing limits the product from below, and
    // with no movement factor it is 1.
    return std::min(product, MaxMultiplier);
}

// No id overrides the others here: 1.5 and 1.2 give 1.8, under the same cap as walking.
float WorkerFacade::GetInteractMultiplier() const {
    float product = 1;
    for (const WorkerSpeedMultiplier& multiplier : _speedMultipliers) {
        if (multiplier.type == WorkerSpeedMultiplierType::Interact) {
            product *= multiplier.multiplier;
        }
    }
    return std::min(product, MaxMultiplier);
}

Asset<Sprite> WorkerFacade::GetIcon() const {
    return _currentWorkerSkin ? _currentWorkerSkin->GetIcon(_workerIndex) : Asset<Sprite>();
}

// The current skin still points into the earlier settings until `SetSkin` is called. These
// pointers own nothing, so the settings must outlive their use here.
void WorkerFacade::UpdateWorkerSkins(const WorkerSkinSettings* simpleSkin, const WorkerSkinSettings* superSkin) {
    _simpleSkin = simpleSkin;
    _superSkin = superSkin;
}

void WorkerFacade::SetSkin(WorkerSkinType skinType) {
    // Both looks are required even though only one is put on; if either is null, the worker keeps
    // the skin it has.
    if (!_simpleSkin || !_superSkin) {
        return;
    }
    switch (skinType) {
        case WorkerSkinType::Simple:
            _currentWorkerSkin = &_simpleSkin->WorkerSkin;
            break;
        case WorkerSkinType::SuperWorker:
            _currentWorkerSkin = &_superSkin->WorkerSkin;
            break;
        default:
            // An unknown type leaves the current skin in place, and it is simply applied again
            // below.
            Log::TraceErrorFormat(GameLogTag::Behaviour, "WorkerFacade: Skin set failed, unknown skin type \"{0}\"!",
                                  static_cast<int>(skinType));
            break;
    }
    ApplyCurrentSkin();
}

void WorkerFacade::ApplyCurrentSkin() {
    if (!_currentWorkerSkin) {
        return;
    }
    if (IAIViewController* view = GetViewController()) {
        view->SetSkin(*_currentWorkerSkin);
    }
    if (_comicsController) {
        _comicsController->SetSkin(*_currentWorkerSkin);
    }
}

std::string WorkerFacade::GetSkinName() const {
    return _currentWorkerSkin ? _currentWorkerSkin->GetNameForIndex(_workerIndex) : std::string();
}

IAIMovementController& WorkerFacade::GetMovementController() {
    return *_workerMovementController;
}

IAIViewController* WorkerFacade::GetViewController() {
    // A cast across to a sibling interface: it gives null when the injected view does not also
    // implement `IAIViewController`, so callers have to check.
    return dynamic_cast<IAIViewController*>(_workerView.Get());
}

IAIAnimationController& WorkerFacade::GetAnimationController() {
    return *_workerAnimationController;
}

void WorkerFacade::OnHintShown(UIHint& hint) {
    hint.SetType(UIHint::UIHintType::ErrorNoPath);
}

Vector3 WorkerFacade::GetHintPosition(EHintPositionType /*type*/) const {
    return Object().GetPosition() + Vector3{0, HintHeight, 0};
}

Rect WorkerFacade::GetBounds() const {
    if (_collider2D) {
        return _collider2D->GetBounds();
    }
    const Vector3 position = Object().GetPosition();
    return Rect::Around({position.X, position.Y}, {1, 1});
}

void WorkerFacade::PlayOnce(const Asset<AudioClip>& clip) {
    _audioManager->Play(clip);
}

void WorkerFacade::PlayMoveAudio() {
    // The handle is about to be overwritten, and without this stop the earlier loop could no
    // longer be reached through it.
    _audioManager->Stop(_currentPlayableAudio);
    _currentPlayableAudio = _audioManager->Play(_audioSettings->Moving, EPlayMode::Loop);
}

void WorkerFacade::StopMoveAudio() {
    _audioManager->Stop(_currentPlayableAudio);
}

void WorkerFacade::PlayDropResourceAudio() {
    PlayOnce(_audioSettings->DropResource);
}

// The index picks the variant, so a skin already worn is put on again. Before the first skin the
// number is only stored, and `SetSkin` uses it later.
void WorkerFacade::SetWorkerIndex(int workerIndex) {
    _workerIndex = workerIndex;
    ApplyCurrentSkin();
}

void WorkerFacade::Sad() {
    _workerController->Sad();
}

void WorkerFacade::EnableComics(EComicsAnim anim) {
    // The ordinary view is hidden only once the comics figure has accepted the animation;
    // otherwise the worker would vanish with nothing in its place.
    if (_comicsController && _comicsController->TryEnable(anim)) {
        _workerView->SetVisibility(false);
    }
}

void WorkerFacade::SkipComics() {
    if (_comicsController) {
        _comicsController->Skip();
    }
}

void WorkerFacade::DisableComics() {
    if (_comicsController) {
        _comicsController->Disable();
        _workerView->SetVisibility(true);
    }
}

void WorkerFacade::Dispose() {
    Object().Destroy();
}

void WorkerFacade::OnDestroy() {
    // The loop is played by the audio manager and not by this object, so it has to be stopped
    // explicitly when the worker goes in mid-walk.
    StopMoveAudio();
}

const ComponentType<WorkerFacade> workerFacadeType;

}  // namespace Game
