#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/math/vector.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class GoalManager;
class ICameraManager;
class IGoal;
class StateController;
struct GameStateStartChangeSignal;

/// A map reaches below its main screen: it is cut into the main sub-level and up to six more, each a screen of 18 units
/// lower than the one above. One is shown at a time, with the level objects that lie on it; a level starts on the main
/// one.
///
///     const ESubLevelType subLevel = SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y);
class SubLevelManager final : public Service, public IInitializable, public IDisposable {
public:
    /// By y alone; a boundary belongs to the sub-level above it.
    static ESubLevelType GetSubLevelTypeForObject(float x, float y);
    static Vector2 GetCameraPosition(ESubLevelType type);
    /// With the cameras' depth.
    static Vector3 GetCameraPositionStatic(ESubLevelType type);
    /// The sub-level where all that is left of the goal lies: none when what is left of it lies on several, or is no
    /// object of the map (a count of the stock, say).
    static std::optional<ESubLevelType> GetGoalSubLevel(const IGoal& goal);

    ESubLevelType GetSubLevelType() const { return _subLevelType; }
    /// Shows that sub-level and its objects, and takes the cameras there; workers call it when they go down or up.
    /// Objects of the other sub-levels go out of sight, but those that a goal of the level counts and those marked to
    /// stay.
    void SetSubLevel(ESubLevelType type);

    // The level objects, each on the sub-level where it was set up

    void Register(StateController& controller);
    void Unregister(const StateController& controller);
    /// The map reaches below its main sub-level: some object was set up on another.
    bool HasSeveralSubLevels() const;
    /// The level objects set up on that sub-level, in the order they registered.
    std::vector<StateController*> GetObjectsOn(ESubLevelType type) const;

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStateStartChange(const GameStateStartChangeSignal& signal);
    bool IsCountedByAGoal(const StateController& controller) const;

    ESubLevelType _subLevelType = ESubLevelType::Main;
    std::vector<std::pair<StateController*, ESubLevelType>> _registry;

    Inject<SignalBus> _signalBus;
    InjectOptional<ICameraManager> _cameraManager;
    InjectOptional<GoalManager> _goalManager;
};

}  // namespace Game
