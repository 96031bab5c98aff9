/*
 * Runs a dialog whose content comes wholly from the request passed to each show. OnShowBegin
 * stores the request and fills the button slots, OnUpdate counts down timed buttons, and OnClick
 * runs an action and starts the hide, after which OnHideComplete runs the clicked button's last
 * callback. Slots and requested buttons are paired by index, and the stored request doubles as
 * live state, since the countdown writes to its timers.
 */
#include "ui/framework/dialogs/generic_dialog_window.h"

#include <algorithm>
#include <cmath>

#include "core/localization/localization_system.h"
#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

/// Below this a countdown is over; the last frame would otherwise show "(0)".
constexpr float TimerEnd = 0.025f;

/// Whether the table has rows and every row is whole.
template <class Row>
bool IsWholeTable(const std::vector<Row>& rows) {
    // The test for emptiness is needed because `all_of` holds for an empty table.
    return !rows.empty() && std::ranges::all_of(rows, &Row::IsValid);
}

}  // namespace

// Later code uses the slot pointers without testing them, so an incomplete slot has to be caught
// here. The text style of a colour is not checked.
const ContentCheck<GenericDialogWindow> genericDialogWindowCheck([](const GenericDialogWindow& dialog) {
    if (!IsWholeTable(dialog.ButtonSlots())) {
        throw FieldError("ButtonDescriptions", "every button slot needs its button, text and image");
    }
    if (!IsWholeTable(dialog.ButtonStyles())) {
        throw FieldError("ButtonStateDescriptions", "every button style needs its sprite");
    }
});

void GenericDialogWindow::ButtonDescription::Describe(Fields& fields) {
    fields("Button", Button);
    fields("Text", Text);
    fields("BackGroundImage", BackGroundImage);
}

void GenericDialogWindow::ButtonStateDescription::Describe(Fields& fields) {
    fields("State", State);
    fields("Sprite", Sprite);
    fields("TextMaterial", TextMaterial);
}

void GenericDialogWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("ButtonDescriptions", _buttonDescriptions);
    fields("ButtonStateDescriptions", _buttonStateDescriptions);
    fields("HeaderText", _headerText);
    fields("DescriptionText", _descriptionText);
}

void GenericDialogWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
}

void GenericDialogWindow::Initialize() {
    BaseWindow::Initialize();
    for (size_t index = 0; index < _buttonDescriptions.size(); ++index) {
        UIButton2022& button = *_buttonDescriptions[index].Button;
        // The captured index picks both the slot and the request's button at click time, so one
        // handler serves every later show. Dispose removes it by the same owner, `this`.
        button.onClick.Add(this, [this, index] { OnClick(index); });
        button.Object().SetActive(false);
    }
}

void GenericDialogWindow::Dispose() {
    BaseWindow::Dispose();
    for (const ButtonDescription& slot : _buttonDescriptions) {
        slot.Button->onClick.Remove(this);
    }
}

// The request's choice overrides the window's own setting. Before the first show the choice is
// `Default`, so the base class answers.
bool GenericDialogWindow::CanBeClosed() const {
    switch (_canBeClosedLocal) {
        case ECanBeClosed::True:
            return true;
        case ECanBeClosed::False:
            return false;
        case ECanBeClosed::Default:
            break;
    }
    return BaseWindow::CanBeClosed();
}

void GenericDialogWindow::OnShowBegin(const WindowArgs& args) {
    // A show without its request is the caller's fault, and leaves the dialog as it was.
    WindowParams params = std::any_cast<const WindowParams&>(args.at(0));
    // Forgets the click of the previous show; otherwise closing this one without a click could run
    // a callback by the old index.
    _indexButtonClick = -1;
    BaseWindow::OnShowBegin(args);
    _windowParams = std::move(params);
    _headerText->SetText(Localized(_windowParams.HeaderText, _windowParams.LocalizeText));
    _descriptionText->SetText(Localized(_windowParams.DescriptionText, _windowParams.LocalizeText));
    _canBeClosedLocal = _windowParams.CanBeClosed;
    if (_clsButton) {
        _clsButton->Object().SetActive(_windowParams.AllowCloseButton);
    }
    // Goes over all slots, not just the used ones, so that buttons left from a longer request are
    // hidden: with three slots and two buttons, the third goes inactive.
    for (size_t index = 0; index < _buttonDescriptions.size(); ++index) {
        const bool isUsed = index < _windowParams.Buttons.size();
        _buttonDescriptions[index].Button->Object().SetActive(isUsed);
        if (isUsed) {
            ShowButton(_buttonDescriptions[index], _windowParams.Buttons[index]);
        }
    }
    // In front of the windows and window groups beside it.
    if (SceneObject* parent = Object().GetParent()) {
        // Sibling order only counts under one parent, so the group moves in front of its
        // neighbours and then the dialog in front of its own.
        parent->SetAsLastSibling();
    }
    Object().SetAsLastSibling();
}

void GenericDialogWindow::ShowButton(const ButtonDescription& slot, const ButtonParams& button) const {
    slot.Text->SetText(ButtonLabel(button));
    // Both -1 and 0 leave the button enabled at once; a positive timer disables it until CountDown
    // ends.
    slot.Button->SetInteractable(button.Timer <= 0);
    if (const ButtonStateDescription* style = FindStyle(button.State)) {
        slot.BackGroundImage->SetSprite(style->Sprite);
        slot.Text->Style = style->TextMaterial;
    }
}

// Takes the first style of that colour, or else the first green one: asked for Blue in a table of
// Red and Green, it gives Green. With neither it returns null, and ShowButton leaves the slot's
// sprite and text style alone.
const GenericDialogWindow::ButtonStateDescription* GenericDialogWindow::FindStyle(ButtonState state) const {
    const ButtonStateDescription* fallback = nullptr;
    for (const ButtonStateDescription& style : _buttonStateDescriptions) {
        if (style.State == state) {
            return &style;
        }
        if (!fallback && style.State == ButtonState::Green) {
            fallback = &style;
        }
    }
    return fallback;
}

void GenericDialogWindow::OnUpdate() {
    if (!IsShowing()) {
        return;
    }
    for (size_t index = 0; index < UsedSlots(); ++index) {
        // An exact comparison works because -1 is assigned as a marker, not reached by counting.
        if (_windowParams.Buttons[index].Timer != -1) {
            CountDown(_buttonDescriptions[index], _windowParams.Buttons[index]);
        }
    }
}

void GenericDialogWindow::CountDown(const ButtonDescription& slot, ButtonParams& button) const {
    if (button.Timer >= TimerEnd) {
        button.Timer -= Time::Delta();
        // Whole seconds are rounded down, so 2.5 left shows "(2)". A long frame can push the timer
        // below zero, which is shown as 0.
        const auto seconds = static_cast<int>(std::floor(std::max(button.Timer, 0.0f)));
        slot.Text->SetText(Format("{0} ({1})", ButtonLabel(button), seconds));
        return;
    }
    // The marker stops OnUpdate from coming back here, so a button that a click disables later is
    // not enabled again by its old timer.
    button.Timer = -1;
    slot.Text->SetText(ButtonLabel(button));
    slot.Button->SetInteractable(true);
}

void GenericDialogWindow::OnClick(size_t index) {
    _indexButtonClick = static_cast<int>(index);
    // Blocks a second click while the dialog hides, and is also the mark that OnHideComplete looks
    // for.
    _buttonDescriptions[index].Button->SetInteractable(false);
    // The action may show another dialog, which replaces the request.
    const std::function<void()> action =
        index < _windowParams.Buttons.size() ? _windowParams.Buttons[index].ClickAction : nullptr;
    if (action) {
        action();
    }
    _windowManager->Hide(*this);
}

void GenericDialogWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // A copy, because the callback may show this dialog again and so replace the request that
    // holds the original.
    std::function<void()> afterHide;
    if (_indexButtonClick >= 0 && static_cast<size_t>(_indexButtonClick) < UsedSlots()) {
        const ButtonDescription& slot = _buttonDescriptions[_indexButtonClick];
        // The slot must still be visible and disabled, as the click left it; otherwise no callback
        // runs.
        if (slot.Button->Object().IsActiveSelf() && !slot.Button->Interactable()) {
            afterHide = _windowParams.Buttons[_indexButtonClick].OnHideComplete;
        }
    }
    for (const ButtonDescription& slot : _buttonDescriptions) {
        slot.Button->SetInteractable(true);
    }
    // Comes last: a callback that shows this dialog again with a timed button needs that button to
    // stay disabled, and the loop above would enable it.
    if (afterHide) {
        afterHide();
    }
}

// The smaller count keeps an index valid in both lists: three slots and five buttons give 3.
size_t GenericDialogWindow::UsedSlots() const {
    return std::min(_buttonDescriptions.size(), _windowParams.Buttons.size());
}

std::string GenericDialogWindow::Localized(const std::string& text, bool isKey) const {
    return isKey ? _localizationSystem->_(text) : text;
}

std::string GenericDialogWindow::ButtonLabel(const ButtonParams& button) const {
    return Localized(button.Text, button.LocalizeText);
}

const ComponentType<GenericDialogWindow> genericDialogWindowType;
// The larger dialog adds no code, so its component type is defined beside that of its base.
const ComponentType<GenericDialogBigWindow> genericDialogBigWindowType;

}  // namespace Game
