/*
 * Asks a yes-or-no question whose texts and actions come with each Show. The parameter is kept in
 * _currentParam, and the button handlers play the click sound and run the matching action from it,
 * if one is set. Neither handler hides the window, so closing it after an answer is left to the
 * action or its owner.
 */
#include "ui/menu/events/halloween/dialogue_sub_window.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "fx/audio/ui_audio_signals.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

const ComponentType<DialogueSubWindow> dialogueSubWindowType;

void DialogueSubWindow::Describe(Fields& fields) {
    fields("YesButton", _yesButton);
    fields("NoButton", _noButton);
    fields("Yes", _yes);
    fields("No", _no);
    fields("Header", _header);
    fields("Description", _description);
    fields("DialogueWindow", _dialogueWindow);
}

void DialogueSubWindow::OnCreate() {
    _yesButton->onClick.Add(this, &DialogueSubWindow::OnYesClick);
    _noButton->onClick.Add(this, &DialogueSubWindow::OnNoClick);
}

void DialogueSubWindow::OnDestroy() {
    _yesButton->onClick.Remove(this);
    _noButton->onClick.Remove(this);
}

void DialogueSubWindow::Show(DialogueSubWindowParam param) {
    _currentParam = std::move(param);
    _yes->SetText(_currentParam.Yes);
    _no->SetText(_currentParam.No);
    _header->SetText(_currentParam.Header);
    _description->SetText(_currentParam.Description);
    _dialogueWindow->BlocksInput = true;
    _dialogueWindow->Interactable = true;
    // Ends a fade still running from Hide, which would work against the new one on the same alpha.
    Tweens::Kill(this);
    Tweens::Fade(this, _dialogueWindow, 1, FadeTime);
}

// Input is cut at once, before the fade, so the buttons take no taps while the window disappears.
void DialogueSubWindow::Hide(bool force) {
    _dialogueWindow->BlocksInput = false;
    _dialogueWindow->Interactable = false;
    Tweens::Kill(this);
    if (force) {
        _dialogueWindow->SetAlpha(0);
        return;
    }
    Tweens::Fade(this, _dialogueWindow, 0, FadeTime);
}

// Follows the input flag and not the alpha, so it is false as soon as Hide is called, even while
// the window is still fading.
bool DialogueSubWindow::IsOpen() const {
    return _dialogueWindow->BlocksInput;
}

void DialogueSubWindow::OnYesClick() {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ButtonClick});
    if (_currentParam.YesAction) {
        _currentParam.YesAction();
    }
}

void DialogueSubWindow::OnNoClick() {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ButtonClick});
    if (_currentParam.NoAction) {
        _currentParam.NoAction();
    }
}

}  // namespace Game
