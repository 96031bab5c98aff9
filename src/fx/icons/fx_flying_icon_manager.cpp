/*
 * Sends a row of icons from one point to another, one after the other, each with its own tween
 * sequence. Show is a routine that calls Launch at fixed intervals; Launch records the sequence
 * and a weak handle to the icon, and completion goes through Return. KillAll empties both lists on
 * disposal and when the Victory state is left.
 */
#include "fx/icons/fx_flying_icon_manager.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "level/states/game_state_signals.h"

namespace Game {

namespace {

constexpr float IconInterval = 0.12f;
constexpr float GrowScale = 2;
constexpr float GrowTime = 0.5f;
constexpr float RestTime = 0.2f;
constexpr float FlightTime = 1;
/// Each icon flies this much longer than the one before it.
constexpr float FlightTimeStep = 0.1f;
constexpr float FadeOutTime = 0.2f;

}  // namespace

void FXFlyingIconManager::Construct() {
    _signalBus->Subscribe(this, &FXFlyingIconManager::OnGameStateChanged);
}

void FXFlyingIconManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXFlyingIconManager::OnGameStateChanged);
    KillAll();
}

// The arguments are taken by value because the routine suspends between icons and must keep them.
// Both actions run once per icon, the start action right after its launch. The routine ends 0.12 s
// after the last launch without waiting for landings, and a count of zero launches nothing.
Routine FXFlyingIconManager::Show(Vector3 startPosition, Vector3 endPosition, Asset<Sprite> icon, int count,
                                  Callback endAction, Callback startAction, bool /*isLike*/) {
    for (int index = 0; index < count; ++index) {
        Launch(startPosition, endPosition, icon, index, endAction);
        if (startAction) {
            startAction();
        }
        co_await Seconds(IconInterval);
    }
}

void FXFlyingIconManager::Launch(Vector3 startPosition, Vector3 endPosition, const Asset<Sprite>& icon, int index,
                                 Callback endAction) {
    FXFlyingIcon& item = _itemPool->Spawn(startPosition);
    Image& image = item.GetIconImage();
    SceneObject& object = item.Object();
    image.SetSprite(icon);
    image.SetAlpha(0);
    // This must follow Spawn, since OnSpawn sets the scale to 1 and the icon has to grow from
    // nothing.
    object.SetLocalScale({0, 0, 0});
    // Later icons fly longer, which widens the gaps at the end. Growth, rest and fade add 0.9 s to
    // the flight, so icon 0 finishes at 1.9 s and icon 1, launched at 0.12 s and flying 1.1 s, at
    // 2.12 s.
    const float flight = FlightTime + FlightTimeStep * static_cast<float>(index);
    const TweenSequence sequence = Tweens::Sequence(this)
                                       .Append(Tweens::Scale(this, &object, GrowScale, GrowTime))
                                       .Join(Tweens::Fade(this, &image, 1, GrowTime))
                                       .AppendInterval(RestTime)
                                       .Append(Tweens::Path(this, &object, {startPosition, endPosition}, flight))
                                       .Append(Tweens::Fade(this, &image, 0, FadeOutTime));
    sequence.SetTarget(&item);
    sequence.OnComplete([this, &item, endAction = std::move(endAction)] {
        // Finished sequences are swept out here, so the list does not keep growing over the run.
        std::erase_if(_sequences, [](const Tween& each) { return each.IsDone(); });
        // The icon is given back first, so the end action must not count on it still being shown.
        Return(item);
        if (endAction) {
            endAction();
        }
    });
    _sequences.push_back(sequence);
    _droppables.emplace_back(&item);
}

void FXFlyingIconManager::Return(FXFlyingIcon& item) {
    const auto found =
        std::ranges::find_if(_droppables, [&item](const Weak<FXFlyingIcon>& each) { return each.Get() == &item; });
    // An icon no longer listed has been returned already, which makes a second call harmless.
    if (found == _droppables.end()) {
        return;
    }
    _droppables.erase(found);
    if (_itemPool->IsOut(item)) {
        _itemPool->Despawn(item);
    }
}

void FXFlyingIconManager::KillAll() {
    // A killed sequence runs no callback: the icons go back here, and their end actions never run.
    for (const Tween& sequence : std::exchange(_sequences, {})) {
        sequence.Kill();
    }
    // Return erases from the member list, so the loop walks a copy.
    for (const Weak<FXFlyingIcon>& handle : std::vector(_droppables)) {
        if (FXFlyingIcon* item = handle.Get()) {
            Return(*item);
        }
    }
    // Handles whose icon no longer exists were skipped above and are dropped here.
    _droppables.clear();
}

void FXFlyingIconManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // The test is on the old state, so flights are cut when Victory is left, not when it is
    // entered.
    if (signal.OldGameState == GameState::Victory) {
        KillAll();
    }
}

}  // namespace Game
