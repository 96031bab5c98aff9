/*
 * Takes icons from a pool, runs each through a tween sequence to its goal's item on the panel, and
 * reports the landing through a callback. Both drop methods get an icon from SpawnOrCount, build a
 * sequence and give it to Fly, which stores it under the icon; Land later removes that entry. The
 * one map of sequences serves pausing, disposal and the in-progress test. Callers give map
 * positions while icons and panel targets are canvas points, so bends are worked out on the map
 * and then converted.
 */
#include "fx/goals/fx_flying_goal_manager.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/common/random_points.h"
#include "fx/drops/level_canvas_points.h"
#include "level/goals/goal.h"
#include "level/states/game_state_signals.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"

namespace Game {

namespace {

// The longer flight through the middle of the map.
constexpr float ToCentreTime = 0.5f;
constexpr float CentreRest = 0.2f;
constexpr float FromCentreTime = 0.5f;
// In map units, since Jitter adds the random offset before it converts to the canvas.
constexpr float CentreBend = 2;
constexpr float GrowTime = 0.6f;
constexpr float CentreScale = 3;
constexpr float CentreLandingScale = 2;

}  // namespace

void FXFlyingGoalManager::Construct() {
    _signalBus->Subscribe(this, &FXFlyingGoalManager::OnGamePauseChanged);
}

void FXFlyingGoalManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXFlyingGoalManager::OnGamePauseChanged);
    // The level goes, and its goals with it: nothing is left to count.
    for (auto& [goal, sequence] : std::exchange(_dictionaryFXFlyingGoal, {})) {
        // The loop header has already swapped the member map for an empty one, so IsInProgress is
        // false from here on and the iteration runs over a private copy.
        sequence.Kill();
        if (_fxFlyingGoalPool->IsOut(*goal)) {
            _fxFlyingGoalPool->Despawn(*goal);
        }
    }
}

// Gives null in three cases: there is no canvas and so no panel, the panel has no item for the id,
// or the item has no goal.
FXFlyingGoal* FXFlyingGoalManager::SpawnGoal(Vector3 position, const std::string& goalId) {
    GamePlayPanel* panel = FindPanel();
    const GamePlayPanelItem* item = panel != nullptr ? panel->GetItem(goalId) : nullptr;
    if (item == nullptr || item->Goal == nullptr) {
        return nullptr;
    }
    return &_fxFlyingGoalPool->Spawn(ToCanvas(position), item->Goal->GetGoalIcon());
}

// A null result means that the callback, if there was one, has already run, so the caller must
// return without running it again.
FXFlyingGoal* FXFlyingGoalManager::SpawnOrCount(Vector3 position, const std::string& goalId, const Callback& callback) {
    FXFlyingGoal* goal = SpawnGoal(position, goalId);
    // The icon comes from the goal's item; without one nothing can fly, but the goal still counts.
    if (goal == nullptr && callback) {
        callback();
    }
    return goal;
}

void FXFlyingGoalManager::DropGoalInUi(Vector3 position, const std::string& goalId, Callback callback) {
    FXFlyingGoal* goal = SpawnOrCount(position, goalId, callback);
    if (goal == nullptr) {
        return;
    }
    SceneObject& object = goal->Object();
    // The panel needs no null test here: SpawnGoal gave an icon only because it found the panel
    // and an item for this id.
    const Vector3 target = FindPanel()->GetItemPosition(goalId);
    // The bend is picked around the halfway point on the map: from (0, 0, 0) to a target at (4, 6,
    // 0) that is (2, 3, 0), moved by at most 1 and then converted to the canvas.
    const Vector3 middle = Jitter((position + ToMap(target)) / 2, 1);
    // The scaling is inserted at time 0, so it runs beside the path and both end together at 0.8
    // s.
    const TweenSequence sequence =
        Tweens::Sequence(this)
            .AppendCallback([this] { _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::GoalFlying}); })
            .Append(Tweens::Path(this, &object, {middle, target}, FlightTime))
            .Insert(0, Tweens::Scale(this, &object, LandingScale, FlightTime));
    Fly(*goal, sequence, std::move(callback));
}

void FXFlyingGoalManager::DropGoal(Vector3 position, const std::string& goalId, Callback callback) {
    FXFlyingGoal* goal = SpawnOrCount(position, goalId, callback);
    if (goal == nullptr) {
        return;
    }
    SceneObject& object = goal->Object();
    // The map's origin serves as its middle, so halving a map position gives the point halfway to
    // it.
    const Vector3 centre = ToCanvas({});
    const Vector3 target = FindPanel()->GetItemPosition(goalId);
    // The path reaches the centre at 0.5 s, the icon rests until 0.7 s and lands at 1.2 s. The
    // inserted scalings run beside this: up to 3 by 0.6 s, then down to 2 by 1.2 s, so the last
    // one ends with the landing. Changing one of these times means checking the others.
    const TweenSequence sequence =
        Tweens::Sequence(this)
            .AppendCallback([this] { _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::GoalFlying}); })
            .Append(Tweens::Path(this, &object, {Jitter(position * 0.5f, CentreBend), centre}, ToCentreTime))
            .AppendCallback([this] { _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::GoalInCenter}); })
            .Append(Tweens::Move(this, &object, centre, CentreRest))
            .Append(Tweens::Path(this, &object, {Jitter(ToMap(target) * 0.5f, CentreBend), target}, FromCentreTime))
            .Insert(0, Tweens::Scale(this, &object, CentreScale, GrowTime))
            .Insert(GrowTime, Tweens::Scale(this, &object, CentreLandingScale, GrowTime));
    Fly(*goal, sequence, std::move(callback));
}

void FXFlyingGoalManager::Fly(FXFlyingGoal& goal, TweenSequence sequence, Callback callback) {
    // The sequence names the icon as its target, so that it can never finish on an icon handed out again.
    sequence.SetTarget(&goal);
    sequence.OnComplete([this, &goal, callback = std::move(callback)] { Land(goal, callback); });
    // From here the flight counts as in progress, and pausing and disposal can reach it.
    _dictionaryFXFlyingGoal[&goal] = sequence;
}

void FXFlyingGoalManager::Land(FXFlyingGoal& goal, const Callback& callback) {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::GoalCompleted});
    // Despawning is only for an icon that the pool still counts as handed out.
    if (_fxFlyingGoalPool->IsOut(goal)) {
        _fxFlyingGoalPool->Despawn(goal);
    }
    if (callback) {
        callback();
    }
    // Only now is the icon no longer in the air: the win, waiting on it, sees the goal counted first.
    _dictionaryFXFlyingGoal.erase(&goal);
}

Vector3 FXFlyingGoalManager::Jitter(Vector3 mapPoint, float radius) const {
    return ToCanvas(mapPoint + RandomInsideUnitSphere() * radius);
}

GamePlayPanel* FXFlyingGoalManager::FindPanel() const {
    return _uiGameCanvas ? &_uiGameCanvas->GetGamePlayPanel() : nullptr;
}

// The canvas is an optional injection; without one the point passes through unchanged, as it does
// in ToMap.
Vector3 FXFlyingGoalManager::ToCanvas(Vector3 mapPoint) const {
    return _uiGameCanvas ? LevelCanvasPoints::MapToCanvas(_uiGameCanvas->Object(), mapPoint) : mapPoint;
}

Vector3 FXFlyingGoalManager::ToMap(Vector3 canvasPoint) const {
    return _uiGameCanvas ? LevelCanvasPoints::CanvasToMap(_uiGameCanvas->Object(), canvasPoint) : canvasPoint;
}

void FXFlyingGoalManager::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    // The flag goes straight to each stored sequence, so the same handler pauses and resumes.
    for (const auto& [goal, sequence] : _dictionaryFXFlyingGoal) {
        sequence.SetPaused(signal.Flag);
    }
}

}  // namespace Game
