#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "fx/goals/fx_flying_goal.h"

namespace Game {

class GamePlayPanel;
class UIGameCanvas;
struct GamePauseChangedSignal;

/// The goal icons that fly from level objects into their items of the HUD. A goal counts only when its icon has
/// landed: the caller counts it in the callback, and the win waits while any icon is still in the air.
///
///     _fxFlyingGoalManager->DropGoalInUi(Object().GetPosition(), goalTag, [this, goalTag] { Count(goalTag); });
///
/// Positions are map positions. A goal that the HUD has no item for flies nothing; its callback runs at once.
class FXFlyingGoalManager final : public Service, public IDisposable {
public:
    using Callback = std::function<void()>;

    static constexpr float FlightTime = 0.8f;
    static constexpr float LandingScale = 1.5f;

    /// Takes an icon of the goal's item at `position` of the map; none when the HUD has no item for `goalId`.
    FXFlyingGoal* SpawnGoal(Vector3 position, const std::string& goalId);
    /// The flight of the game: along a curve through a random point near the middle of the way, into the goal's item.
    void DropGoalInUi(Vector3 position, const std::string& goalId, Callback callback);
    /// A longer flight: to the middle of the map, a short rest there, then into the goal's item.
    void DropGoal(Vector3 position, const std::string& goalId, Callback callback);
    /// Some goal icon is still in the air.
    bool IsInProgress() const { return !_dictionaryFXFlyingGoal.empty(); }

    void Construct() override;
    void Dispose() override;

private:
    /// Runs the flight's sequence, and on landing the sounds, the return of the icon and the callback.
    /// An icon for the goal, or none, when the goal is counted at once.
    FXFlyingGoal* SpawnOrCount(Vector3 position, const std::string& goalId, const Callback& callback);
    void Fly(FXFlyingGoal& goal, TweenSequence sequence, Callback callback);
    void Land(FXFlyingGoal& goal, const Callback& callback);
    /// A curve's middle point of the level canvas: `mapPoint` bent by a random point inside a ball of `radius`.
    Vector3 Jitter(Vector3 mapPoint, float radius) const;

    GamePlayPanel* FindPanel() const;
    Vector3 ToCanvas(Vector3 mapPoint) const;
    Vector3 ToMap(Vector3 canvasPoint) const;
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    /// Every icon in the air, with its sequence; an entry lives exactly as long as the flight.
    std::map<FXFlyingGoal*, TweenSequence> _dictionaryFXFlyingGoal;

    Inject<FXFlyingGoal::Pool> _fxFlyingGoalPool;
    Inject<SignalBus> _signalBus;
    InjectOptional<UIGameCanvas> _uiGameCanvas;
};

}  // namespace Game
