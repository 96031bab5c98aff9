#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "fx/icons/fx_like.h"

namespace Game {

class UIGlobalCanvas;
struct GameStateChangedSignal;

/// Bursts of like marks, or strike-five marks, that fly from a point of the interface up to one spot in its upper
/// left, growing as they arrive. A mark stays where it lands; the global canvas takes them with it when it goes.
///
///     _asyncManager->StartRoutine(_fxLikeManager->Show(from, 5, onLanded, onLeft, true));
class FXLikeManager final : public Service, public IDisposable {
public:
    using Callback = std::function<void()>;

    /// Sends `count` marks 0.12 s apart from `startPosition` of the global canvas; `startAction` runs as each leaves
    /// and `endAction` as each lands. Without `isLike` they are strike-five marks.
    Routine Show(Vector3 startPosition, int count, Callback endAction, Callback startAction, bool isLike);

    /// Where every mark lands, in screen points.
    Vector3 GetPoint() const { return _point; }
    int GetFlyingCount() const { return static_cast<int>(_sequences.size()); }

    void Construct() override;
    void Dispose() override;

private:
    void Launch(Vector3 start, int index, bool isLike, Callback endAction);
    Vector3 ToScreenPoint(Vector3 position) const;
    /// Leaving a state changes nothing for the marks.
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    std::vector<Weak<FXLike>> _droppables;
    std::vector<Tween> _sequences;
    Vector3 _point;

    Inject<FXLike::Pool> _itemPool;
    Inject<UIGlobalCanvas> _uiGlobalCanvas;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
