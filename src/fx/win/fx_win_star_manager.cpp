/*
 * Flies stars along bent paths to one screen point and leaves them there until the game state
 * moves on from Victory. Show spawns them from the first pool and lists each star weakly beside
 * its sequence; ClearStars, run on that state change and on Dispose, empties both lists and
 * returns the stars. Stars lent through SpawnCustom come from the second pool and are in neither
 * list, so the caller has to hand them back.
 */
#include "fx/win/fx_win_star_manager.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "level/states/game_state_signals.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

namespace {

constexpr float FlightSeconds = 0.9f;
// GrowDelay plus GrowSeconds equals FlightSeconds, 0.2 + 0.7 = 0.9, so a star reaches full size
// just as it lands.
constexpr float GrowDelay = 0.2f;
constexpr float GrowSeconds = 0.7f;
constexpr float RestingScale = 3;
constexpr float StarInterval = 0.12f;

}  // namespace

void FXWinStarManager::Construct() {
    // Worked out once: a screen of 1000 by 2000 gives (200, 600, 0), and a later change of size
    // does not move it.
    _point = {0.2f * static_cast<float>(Screen::Width()), 0.3f * static_cast<float>(Screen::Height()), 0};
    _signalBus->Subscribe(this, &FXWinStarManager::OnGameStateChanged);
}

void FXWinStarManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXWinStarManager::OnGameStateChanged);
    ClearStars();
}

Routine FXWinStarManager::Show(std::vector<Vector3> startPositions, std::function<void()> startAction) {
    for (const Vector3 start : startPositions) {
        const Vector3 screen = ToScreenPoint(start);
        startAction();
        // The stars live on the global canvas, whose world is the screen: the start's screen point is where it shows.
        FXWinStar& star = _winStarPool->Spawn(screen);
        SceneObject& object = star.Object();
        const Vector3 control = (screen + _point) / 2 + Vector3{0, -10, 0};
        object.SetLocalScale({1, 1, 1});
        // Landing prunes only the sequences; the star stays in `_droppable` and rests at the point
        // until ClearStars.
        _sequences.push_back(
            Tweens::Sequence(this)
                .Append(Tweens::Path(this, &object, {screen, control, _point}, FlightSeconds))
                .Insert(GrowDelay, Tweens::Scale(this, &object, RestingScale, GrowSeconds))
                .OnComplete([this] { std::erase_if(_sequences, [](const Tween& each) { return each.IsDone(); }); }));
        _droppable.emplace_back(&star);
        co_await Seconds(StarInterval);
    }
}

Routine FXWinStarManager::Continue(WinWindow* /*winWindow*/, int /*starCount*/, std::function<void()> /*endAction*/) {
    co_await NextFrame{};
}

FXWinStar& FXWinStarManager::SpawnCustom(Vector3 position) {
    return _winStarPoolSecond->Spawn(position);
}

void FXWinStarManager::CustomDespawn(FXWinStar& star) {
    _winStarPoolSecond->Despawn(star);
}

void FXWinStarManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.OldGameState == GameState::Victory) {
        ClearStars();
    }
}

void FXWinStarManager::ClearStars() {
    for (const Weak<FXWinStar>& handle : std::exchange(_droppable, {})) {
        FXWinStar* star = handle.Get();
        // OnDespawn switches a star off, so an inactive one counts as already returned and is not
        // despawned again.
        if (!star || !star->Object().IsActiveSelf()) {
            continue;
        }
        // A tween that a caller gave the star itself finishes first, so that its end is not lost.
        Tweens::Complete(star);
        _winStarPool->Despawn(*star);
    }
    // Flights still under way must stop too, or they would go on moving stars that are back in the
    // pool.
    for (const Tween& sequence : std::exchange(_sequences, {})) {
        sequence.Kill();
    }
}

Vector3 FXWinStarManager::ToScreenPoint(Vector3 position) const {
    // Only x and y are converted; z becomes 0 as in `_point`, which keeps the flight in one plane.
    const Vector2 point = Canvas::GetWorldToScreen(_uiGlobalCanvas->Object()).Apply(position.XY());
    return {point.X, point.Y, 0};
}

}  // namespace Game
