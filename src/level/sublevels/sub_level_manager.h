#pragma once

#include "core/prelude.h"
#include "engine/math/vector.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

struct GameStateStartChangeSignal;

/// A map reaches below its main screen: it is cut into the main sub-level and up to six more, each a screen of 18 units
/// lower than the one above. One is shown at a time; a level starts on the main one.
///
///     const ESubLevelType subLevel = SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y);
class SubLevelManager final : public Service, public IInitializable, public IDisposable {
public:
    /// By y alone; a boundary belongs to the sub-level above it.
    static ESubLevelType GetSubLevelTypeForObject(float x, float y);
    static Vector2 GetCameraPosition(ESubLevelType type);
    /// With the cameras' depth.
    static Vector3 GetCameraPositionStatic(ESubLevelType type);

    ESubLevelType GetSubLevelType() const { return _subLevelType; }
    /// Shows that sub-level; workers call it when they go down or up.
    void SetSubLevel(ESubLevelType type);

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStateStartChange(const GameStateStartChangeSignal& signal);

    ESubLevelType _subLevelType = ESubLevelType::Main;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
