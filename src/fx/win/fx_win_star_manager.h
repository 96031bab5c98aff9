#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "fx/win/fx_win_star.h"

namespace Game {

class UIGlobalCanvas;
class WinWindow;
struct GameStateChangedSignal;

/// The stars of a won level: they rise from level positions into a point in the lower left of the screen, growing
/// as they go, and rest there until the game leaves the win. A second pool lends single stars that a caller moves and
/// returns itself.
///
///     _asyncManager->StartRoutine(_fxWinStarManager->Show(starPositions, [self = Weak<WinWindow>(this)] {
///         if (self) { self->OnStarSent(); }
///     }).EndsWith(this));
///     FXWinStar& star = _fxWinStarManager->SpawnCustom(slotPosition);  // ... later CustomDespawn(star)
class FXWinStarManager final : public Service, public IDisposable {
public:
    /// Sends a star from each start position, 0.12 s apart, calling `startAction` as each leaves.
    Routine Show(std::vector<Vector3> startPositions, std::function<void()> startAction);
    /// Ends after one frame; the stars need no further step.
    Routine Continue(WinWindow* winWindow, int starCount, std::function<void()> endAction);
    FXWinStar& SpawnCustom(Vector3 position);
    void CustomDespawn(FXWinStar& star);

    /// Where the flights end, in screen points.
    Vector3 GetPoint() const { return _point; }
    int GetFlyingCount() const { return static_cast<int>(_sequences.size()); }

    void Construct() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void ClearStars();
    Vector3 ToScreenPoint(Vector3 position) const;

    Vector3 _point;
    std::vector<Tween> _sequences;
    std::vector<Weak<FXWinStar>> _droppable;

    Inject<FXWinStar::Pool> _winStarPool;
    Inject<FXWinStar::PoolSecond> _winStarPoolSecond;
    Inject<UIGlobalCanvas> _uiGlobalCanvas;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
