/*
 * Ties one option to a row's widgets: Show stores the option and the console, hooks the widget
 * events, then picks the visible parts by the option's kind and fills in their text. From there
 * clicks, pin toggles and finished edits go to the option or the console, and ValueChanged is
 * raised after an action or a write. Show must come before ShowPinState, which uses both pointers
 * unchecked.
 */
#include "devtools/console/debug_console_row.h"

#include "devtools/console/debug_console.h"
#include "engine/data/fields.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "ui/framework/widgets/buttons/ui_checkbox.h"

namespace Game {
namespace {

const ComponentType<DebugConsoleRow> debugConsoleRowType;

/// Digits, and a minus sign in front.
char32_t KeepWholeNumber(const std::string& /*text*/, int index, char32_t typed) {
    // A minus counts only at index 0: typing "-12" passes whole, while the minus in "1-2" is
    // turned into 0.
    const bool isSign = typed == U'-' && index == 0;
    return IsDigit(typed) || isSign ? typed : 0;
}

}  // namespace

void DebugConsoleRow::Describe(Fields& fields) {
    fields("Pin", _pin);
    fields("Name", _name);
    fields("Value", _value);
    fields("Field", _field);
    fields("Button", _button);
    fields("ButtonLabel", _buttonLabel);
}

void DebugConsoleRow::Show(std::shared_ptr<DebugOption> option, DebugConsole& console) {
    _option = std::move(option);
    _console = &console;
    _pin->onClick.Add(this, &DebugConsoleRow::OnPin);
    _button->onClick.Add(this, &DebugConsoleRow::OnPress);
    _field->SetValidator(this, &KeepWholeNumber);
    _field->OnEndEdit.Add(this, &DebugConsoleRow::OnEndEdit);
    ShowParts();
    Refresh();
}

void DebugConsoleRow::ShowParts() {
    const DebugOptionKind kind = _option->Kind;
    ShowPinState();
    _name->Object().SetActive(kind != DebugOptionKind::Button);
    _name->SetText(_option->Name);
    _value->Object().SetActive(kind == DebugOptionKind::Value);
    _field->Object().SetActive(kind == DebugOptionKind::Edit);
    _button->Object().SetActive(kind == DebugOptionKind::Button);
    // An option without an action keeps its button and label in view, but it can't be pressed.
    _button->SetInteractable(static_cast<bool>(_option->Action));
    _buttonLabel->SetText(_option->Name);
}

void DebugConsoleRow::ShowPinState() {
    _pin->SetChecked(_console->IsPinned(*_option));
}

void DebugConsoleRow::Refresh() {
    // OnDestroy lets go of the option, so a later refresh has nothing to read.
    if (!_option) {
        return;
    }
    if (_option->Kind == DebugOptionKind::Value) {
        _value->SetText(_option->ReadText());
    } else if (_option->Kind == DebugOptionKind::Edit && !_field->IsFocused()) {
        _field->SetText(_option->ReadText());
    }
}

void DebugConsoleRow::OnPress() {
    // The action may take this row away, so the option stays held through it.
    const std::shared_ptr<DebugOption> option = _option;
    // Copied before the action too, so that nothing after it reads a member of this row.
    DebugConsole* console = _console;
    if (option->Action) {
        option->Action();
        // The empty name makes the view refresh its rows whatever member they show.
        console->ValueChanged.Invoke({});
    }
}

void DebugConsoleRow::OnPin() {
    _console->CommitPin(*_option, _pin->IsChecked());
}

void DebugConsoleRow::OnEndEdit(const std::string& text) {
    // Text that ParseInt turns down writes nothing; the Refresh below then puts the current value
    // back, if the field has lost focus.
    if (const std::optional<int> value = ParseInt(text)) {
        const std::shared_ptr<DebugOption> option = _option;
        option->Write(*value);
        _console->ValueChanged.Invoke({});
    }
    Refresh();
}

void DebugConsoleRow::OnDestroy() {
    _option.reset();
}

}  // namespace Game
