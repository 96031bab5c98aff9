/*
 * Adds a remembered yes or no to the button and mirrors it in whether the check mark is active. A
 * click flips the value through SetChecked before the sound and the event, so listeners of
 * `onClick` already read the new one.
 */
#include "ui/framework/widgets/buttons/ui_checkbox.h"

#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

const ComponentType<UICheckbox> uiCheckboxType;

void UICheckbox::SetChecked(bool isChecked) {
    _isChecked = isChecked;
    if (_checkMark) {
        _checkMark->SetActive(isChecked);
    }
}

void UICheckbox::Describe(Fields& fields) {
    fields("CheckMark", _checkMark);
    fields("IsChecked", _isChecked);
}

void UICheckbox::Initialize() {
    UIButton2022::Initialize();
    // The base setup has run by now, so a checkbox without a mark still takes clicks and keeps its
    // value.
    if (!_checkMark) {
        Log::TraceError(GameLogTag::UI, "UICheckbox: Empty check mark");
        return;
    }
    SetChecked(_isChecked);
}

void UICheckbox::OnClick() {
    if (DropIfBlocked("UICheckbox: OnClick detected, but input is blocked, return")) {
        return;
    }
    SetChecked(!_isChecked);
    PlayClickSound();
    onClick.Invoke();
}

}  // namespace Game
