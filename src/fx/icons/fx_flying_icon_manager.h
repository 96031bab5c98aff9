#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "fx/icons/fx_flying_icon.h"

namespace Game {

struct GameStateChangedSignal;

/// Bursts of one icon over the global interface: each grows in where it starts, rests a moment, flies to the end
/// point and fades there. Leaving the win takes back every icon still in the air, without its end callback.
///
///     _asyncManager->StartRoutine(_fxFlyingIconManager->Show(from, to, icon, 3, onLanded, onLeft, false));
///
/// Positions are those of the global canvas.
class FXFlyingIconManager final : public Service, public IDisposable {
public:
    using Callback = std::function<void()>;

    /// Sends `count` icons 0.12 s apart; `startAction` runs as each leaves and `endAction` as each arrives. The later
    /// an icon leaves, the longer it flies. `isLike` changes nothing.
    Routine Show(Vector3 startPosition, Vector3 endPosition, Asset<Sprite> icon, int count, Callback endAction,
                 Callback startAction, bool isLike);

    int GetFlyingCount() const { return static_cast<int>(_sequences.size()); }

    void Construct() override;
    void Dispose() override;

private:
    void Launch(Vector3 startPosition, Vector3 endPosition, const Asset<Sprite>& icon, int index, Callback endAction);
    /// Back to the pool, once, whether its flight completed or was cut short.
    void Return(FXFlyingIcon& item);
    void KillAll();
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    std::vector<Weak<FXFlyingIcon>> _droppables;
    std::vector<Tween> _sequences;

    Inject<FXFlyingIcon::Pool> _itemPool;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
