/*
 * Flies pooled marks along a curved path to one spot on the screen. `Show` turns the start into a
 * screen point once, then launches one mark per interval. `Launch` spawns the mark, tweens it and
 * keeps the tween in `_sequences` until a landing clears out the finished ones.
 */
#include "fx/icons/fx_like_manager.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "level/states/game_state_signals.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

namespace {

constexpr float MarkInterval = 0.12f;
constexpr float MarkFlightTime = 0.8f;
/// Each mark flies this much longer than the one before it.
constexpr float MarkFlightTimeStep = 0.1f;
constexpr float MarkGrowDelay = 0.2f;
constexpr float MarkGrowTime = 0.5f;
constexpr float LandingScale = 3;
constexpr float Scatter = 10;

/// A point drawn evenly from the disc of radius 1.
Vector2 RandomInsideUnitCircle() {
    // Points are drawn from the square and redrawn until one lies in the disc, which keeps the
    // spread even: (0.9, 0.9) gives 1.62 and is drawn again, (0.5, 0.5) gives 0.5 and is kept.
    while (true) {
        const Vector2 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (point.X * point.X + point.Y * point.Y <= 1) {
            return point;
        }
    }
}

}  // namespace

void FXLikeManager::Construct() {
    // Read once, so the spot keeps the screen size found here: 1000 by 2000 gives (200, 1400).
    _point = {0.2f * static_cast<float>(Screen::Width()), 0.7f * static_cast<float>(Screen::Height()), 0};
    _signalBus->Subscribe(this, &FXLikeManager::OnGameStateChanged);
}

void FXLikeManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXLikeManager::OnGameStateChanged);
}

Routine FXLikeManager::Show(Vector3 startPosition, int count, Callback endAction, Callback startAction, bool isLike) {
    const Vector3 start = ToScreenPoint(startPosition);
    for (int index = 0; index < count; ++index) {
        Launch(start, index, isLike, endAction);
        if (startAction) {
            startAction();
        }
        // The wait also follows the last mark, so a burst of 5 ends its routine after about 0.6 s,
        // with marks still in the air.
        co_await Seconds(MarkInterval);
    }
}

void FXLikeManager::Launch(Vector3 start, int index, bool isLike, Callback endAction) {
    FXLike& mark = _itemPool->Spawn(start);
    if (!isLike) {
        mark.SetDoneStrike5();
    }
    SceneObject& object = mark.Object();
    object.SetLocalScale({1, 1, 1});
    const Vector2 scatter = RandomInsideUnitCircle() * Scatter;
    const Vector3 offset{scatter.X, scatter.Y, 0};
    // One offset shifts both the middle and the end of the path, so a mark lands up to 10 units
    // from `_point`.
    const std::vector<Vector3> path = {start, (start + _point) / 2 + Vector3{0, 2, 0} + offset, _point + offset};
    // Index 4 flies 0.8 + 0.1 * 4 = 1.2 s. The growth runs from 0.2 s to 0.7 s, which fits even
    // the shortest flight.
    const float flight = MarkFlightTime + MarkFlightTimeStep * static_cast<float>(index);
    const TweenSequence sequence = Tweens::Sequence(this)
                                       .Append(Tweens::Path(this, &object, path, flight))
                                       .Insert(MarkGrowDelay, Tweens::Scale(this, &object, LandingScale, MarkGrowTime));
    sequence.SetTarget(&mark);
    // The mark stays where it lands.
    sequence.OnComplete([this, endAction = std::move(endAction)] {
        std::erase_if(_sequences, [](const Tween& each) { return each.IsDone(); });
        if (endAction) {
            endAction();
        }
    });
    _sequences.push_back(sequence);
    _droppables.emplace_back(&mark);
}

Vector3 FXLikeManager::ToScreenPoint(Vector3 position) const {
    const Camera* camera = _uiGlobalCanvas->GetCamera();
    // Without a camera the canvas's own mapping is used; depth is dropped either way.
    const Vector2 point = camera != nullptr ? camera->WorldToScreen(position)
                                            : Canvas::GetWorldToScreen(_uiGlobalCanvas->Object()).Apply(position.XY());
    return {point.X, point.Y, 0};
}

void FXLikeManager::OnGameStateChanged(const GameStateChangedSignal& /*signal*/) {}

}  // namespace Game
