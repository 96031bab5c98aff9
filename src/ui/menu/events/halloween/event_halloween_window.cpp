/*
 * Carries the click and registration plumbing that the seasonal windows share. Injection registers
 * the window with the menu's window manager, and from Initialize to Dispose the continue button
 * feeds OnContinueButtonClick. Both buttons fire the click sound first and then call an
 * overridable step, so a derived window changes what a click does without repeating the sound.
 */
#include "ui/menu/events/halloween/event_halloween_window.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "fx/audio/ui_audio_signals.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

const EventHalloweenWindowParam* EventHalloweenWindow::ReadParam(const WindowArgs& args) {
    // The pointer form of any_cast gives null for another type instead of throwing. The result
    // points into args and must not outlive them.
    return args.empty() ? nullptr : std::any_cast<EventHalloweenWindowParam>(&args.front());
}

void EventHalloweenWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("ContinueText", _continueText);
    fields("HeaderText", _headerText);
    fields("ContinueButton", _continueButton);
}

void EventHalloweenWindow::SubConstruct() {
    _menuWindowManager->RegisterWindow(*this);
}

void EventHalloweenWindow::Initialize() {
    BaseWindow::Initialize();
    _continueButton->onClick.Add(this, &EventHalloweenWindow::OnContinueButtonClick);
}

void EventHalloweenWindow::Dispose() {
    BaseWindow::Dispose();
    _continueButton->onClick.Remove(this);
}

void EventHalloweenWindow::OnCloseClick() {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ButtonClick});
    OnCloseClicked();
}

void EventHalloweenWindow::OnContinueButtonClick() {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ButtonClick});
    OnClickContinue();
}

void EventHalloweenWindow::OnCloseClicked() {
    if (MenuWindowManager* windows = _menuWindowManager.Get()) {
        windows->Hide(*this);
    }
}

}  // namespace Game
