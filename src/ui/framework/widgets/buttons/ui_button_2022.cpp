/*
 * Puts a gate between an engine button and the listeners of `onClick`. An engine click enters the
 * virtual OnClick, which drops it while input is blocked and otherwise plays the sound and raises
 * the event. The blocked flag follows two signals from the bus, so without a bus it stays false
 * and clicks are not held back. Construct finds the engine button before it calls the virtual
 * Initialize, which relies on it; Dispose takes the subscriptions off again.
 */
#include "ui/framework/widgets/buttons/ui_button_2022.h"

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "fx/audio/ui_audio_signals.h"
#include "map/input/input_ui_signals.h"

namespace Game {

const ComponentType<UIButton2022> uiButton2022Type;

bool UIButton2022::Interactable() const {
    return _button && _button->IsInteractable();
}

void UIButton2022::SetInteractable(bool isInteractable) {
    if (_button) {
        _button->SetInteractable(isInteractable);
    }
}

void UIButton2022::Construct() {
    _button = Object().GetComponent<Engine::Button>();
    Initialize();
}

// An override must call this version, or the widget neither hears its engine button nor follows
// the blocking signals.
void UIButton2022::Initialize() {
    if (_signalBus) {
        _signalBus->Subscribe(this, &UIButton2022::OnInputUIBlocked);
        _signalBus->Subscribe(this, &UIButton2022::OnInputUIUnblocked);
    }
    if (_button) {
        // The call is virtual, so an override of OnClick replaces the whole reaction, the blocked
        // check included.
        _button->OnClick.Add(this, [this] { OnClick(); });
    }
}

void UIButton2022::OnClick() {
    if (DropIfBlocked("UIButton: OnClick detected, but input is blocked, return")) {
        return;
    }
    PlayClickSound();
    onClick.Invoke();
}

bool UIButton2022::DropIfBlocked(std::string_view trace) const {
    if (_isInputUIBlocked) {
        Log::Trace(GameLogTag::UI, trace);
    }
    return _isInputUIBlocked;
}

void UIButton2022::FireClickSound(SignalBus* signalBus) {
    if (signalBus) {
        signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ButtonClick, .IsIgnorePause = true});
    }
}

void UIButton2022::Dispose() {
    // OnDestroy calls Dispose too, so the flag turns a second call into nothing.
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    // Also those that others hung on the engine button directly: nothing may outlive the widget.
    if (_button) {
        _button->OnClick.Clear();
    }
    if (_signalBus) {
        _signalBus->Unsubscribe(this, &UIButton2022::OnInputUIBlocked);
        _signalBus->Unsubscribe(this, &UIButton2022::OnInputUIUnblocked);
    }
}

void UIButton2022::OnInputUIBlocked(const InputUIBlockedSignal& /*signal*/) {
    _isInputUIBlocked = true;
}

void UIButton2022::OnInputUIUnblocked(const InputUIUnblockedSignal& /*signal*/) {
    _isInputUIBlocked = false;
}

}  // namespace Game
