/*
 * Widens a band and moves it to a slot when a bonus is unblocked, and puts it back when a
 * TutorialWindow hides. OnBonusUnblocked saves the position and size that OnWindowHide restores,
 * and _isBonusUnblocked tells that there is something to restore.
 */
#include "ui/level/tutorial/bonus_blocked_layer.h"

#include "engine/container/signal_bus.h"
#include "engine/graphics/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/tutorial/tutorial_signals.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

const ComponentType<BonusBlockedLayer> bonusBlockedLayerType;

void BonusBlockedLayer::Construct() {
    _rect = &RectTransform::Of(Object());
    _signalBus->Subscribe(this, &BonusBlockedLayer::OnBonusUnblocked);
    _signalBus->Subscribe(this, &BonusBlockedLayer::OnWindowHide);
}

void BonusBlockedLayer::Dispose() {
    _signalBus->Unsubscribe<BonusUnblockedSignal>(this);
    _signalBus->Unsubscribe<WindowHideSignal>(this);
}

void BonusBlockedLayer::OnBonusUnblocked(const BonusUnblockedSignal& signal) {
    if (!signal.Rect) {
        return;
    }
    _position = Object().GetPosition();
    _size = _rect->GetSizeDelta();
    // Twice the screen's width with the height kept: 1080 gives 2160. A single width could fall
    // short once the band moves off centre to the slot.
    _rect->SetSizeDelta({static_cast<float>(Screen::Width()) * 2, _size.Y});
    const Vector3 slot = signal.Rect->Object().GetPosition();
    // Only x follows the slot; y stays the band's own.
    Object().SetPosition({slot.X, _position.Y, 0});
    Layout::RebuildNow(*_rect);
    _isBonusUnblocked = true;
}

void BonusBlockedLayer::OnWindowHide(const WindowHideSignal& signal) {
    // Without the flag, a tutorial window that never unblocked a bonus would apply a position and
    // size that were not saved.
    if (!_isBonusUnblocked || !dynamic_cast<TutorialWindow*>(signal.Window)) {
        return;
    }
    Object().SetPosition(_position);
    _rect->SetSizeDelta(_size);
    Layout::RebuildNow(*_rect);
    _isBonusUnblocked = false;
}

}  // namespace Game
