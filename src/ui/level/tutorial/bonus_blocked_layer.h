#pragma once

#include "core/prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {

struct BonusUnblockedSignal;
struct WindowHideSignal;

/// The band of a tutorial window that lies over the level's bonus panel. While a bonus step points at its slot, the
/// band reaches across the whole screen from that slot, and it goes back when the window hides.
class BonusBlockedLayer final : public Component, public IDisposable {
public:
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

    bool IsBonusUnblocked() const { return _isBonusUnblocked; }

private:
    void Construct() override;
    void OnBonusUnblocked(const BonusUnblockedSignal& signal);
    void OnWindowHide(const WindowHideSignal& signal);

    RectTransform* _rect = nullptr;
    bool _isBonusUnblocked = false;
    Vector3 _position;
    Vector2 _size;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
