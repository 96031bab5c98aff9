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
    fields("YesText", _yesText);
    fields("NoText", _noText);
    fields("HeaderText", _headerText);
    fields("DescriptionText", _descriptionText);
    fields("CanvasGroup", _canvasGroup);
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
    _param = std::move(param);
    _yesText->SetText(_param.Yes);
    _noText->SetText(_param.No);
    _headerText->SetText(_param.Header);
    _descriptionText->SetText(_param.Description);
    _canvasGroup->BlocksInput = true;
    _canvasGroup->Interactable = true;
    Tweens::Kill(this);
    Tweens::Fade(this, _canvasGroup, 1, FadeTime);
}

void DialogueSubWindow::Hide(bool force) {
    _canvasGroup->BlocksInput = false;
    _canvasGroup->Interactable = false;
    Tweens::Kill(this);
    if (force) {
        _canvasGroup->SetAlpha(0);
        return;
    }
    Tweens::Fade(this, _canvasGroup, 0, FadeTime);
}

bool DialogueSubWindow::IsOpen() const {
    return _canvasGroup->BlocksInput;
}

void DialogueSubWindow::OnYesClick() {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ButtonClick});
    if (_param.YesAction) {
        _param.YesAction();
    }
}

void DialogueSubWindow::OnNoClick() {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ButtonClick});
    if (_param.NoAction) {
        _param.NoAction();
    }
}

}  // namespace Game
