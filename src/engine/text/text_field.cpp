/*
 * Edits a line or paragraph from typed characters and keys while it has the focus. Every edit goes
 * through `Splice` and every caret move through `MoveCaret`, which ends in `Show` to bring the
 * label up to date. Places and lengths count characters, not bytes.
 */
#include "engine/text/text_field.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/utf8.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

const ComponentType<TextField> textFieldType;

/// Only one field at a time has the keyboard.
struct KeyboardFocus final : Subsystem {
    // May still name a field that has lost the focus; calling `Unfocus` on that one does nothing.
    Weak<TextField> Field;
};

}  // namespace

void TextField::SetText(std::string_view text) {
    // With no limit the size in bytes serves as the count, which is never less than the number of
    // characters.
    Splice(0, GetLength(), Utf8::Substring(text, 0, CharacterLimit > 0 ? CharacterLimit : text.size()));
}

void TextField::SetValidator(Owner* owner, Validator validator) {
    _validatorOwner = owner;
    _validator = std::move(validator);
}

void TextField::Focus() {
    Weak<TextField>& focused = Runtime::Get<KeyboardFocus>().Field;
    if (focused && focused.Get() != this) {
        // The other field ends its edit, and its listeners run, before this one takes over.
        focused->Unfocus();
    }
    focused = this;
    _isFocused = true;
    MoveCaret(GetLength());
}

void TextField::Unfocus() {
    if (_isFocused) {
        // Cleared first, so that a listener calling `Unfocus` again does not end the edit twice,
        // and the label goes back to its start without a lit caret.
        _isFocused = false;
        MoveCaret(0);
        OnEndEdit.Invoke(std::string(_text));
    }
}

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("Label", Label);
    fields("Placeholder", Placeholder);
    fields("CharacterLimit", CharacterLimit);
    fields("IsMultiline", IsMultiline);
    fields("Text", _text);
}

void TextField::OnEnable() {
    Control::OnEnable();
    if (Label) {
        TextSettings settings = Label->GetSettings();
        // A single line does not wrap but scrolls sideways with the caret.
        settings.Wrap = IsMultiline;
        Label->SetSettings(settings);
        // With markup on, tags would be missing from the symbols and caret places would no longer
        // match `_text`.
        Label->SetMarkup(false);
    }
    Show();
}

void TextField::OnUpdate() {
    if (!_isFocused) {
        return;
    }
    if (!AcceptsInput() || Input::WasPressed(Key::Escape) || WasPressedElsewhere()) {
        Unfocus();
        return;
    }
    for (const char32_t character : Utf8::Decode(Input::TypedText())) {
        Type(character);
    }
    ApplyKeys();
    Show();
}

void TextField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextField::Activate(const PointerEvent& event) {
    // Found before `Focus`, which moves the caret to the end and may scroll the label away from
    // under the pointer.
    const int place = Label ? static_cast<int>(Label->FindCaret(event.Position)) : GetLength();
    Focus();
    MoveCaret(place);
}

bool TextField::WasPressedElsewhere() const {
    return Input::WasMousePressed() && !RectTransform::Of(*this).GetScreenRect().Contains(Input::MousePosition());
}

void TextField::Type(char32_t character) {
    if (_validator && _validatorOwner) {
        // Copies, because the validator may replace both itself and the text.
        character = Validator(_validator)(std::string(_text), _caret, character);
    }
    // A refusal of 0 fails this test, as it is below the space character.
    const bool isPrintable = character >= ' ' || (character == '\n' && IsMultiline);
    if (isPrintable && (CharacterLimit <= 0 || GetLength() < CharacterLimit)) {
        Splice(_caret, 0, Utf8::Encode({&character, 1}));
    }
}

// Handles one key per update, the first that matches. A new line goes through `Type`, so the
// validator and the limit apply to it.
void TextField::ApplyKeys() {
    const auto isDown = Input::WasPressedOrRepeated;
    if (isDown(Key::Backspace) && _caret > 0) {
        Splice(_caret - 1, 1, {});
    } else if (isDown(Key::Delete)) {
        Splice(_caret, 1, {});
    } else if (isDown(Key::Left) || isDown(Key::Right)) {
        MoveCaret(_caret + (isDown(Key::Left) ? -1 : 1));
    } else if (isDown(Key::Home) || isDown(Key::End)) {
        MoveCaret(isDown(Key::Home) ? 0 : GetLength());
    } else if (isDown(Key::Enter) && IsMultiline) {
        Type('\n');
    } else if (isDown(Key::Enter)) {
        // `OnEndEdit` comes before `OnSubmit`, so a submit listener may give the focus back.
        Unfocus();
        OnSubmit.Invoke(std::string(_text));
    }
}

// Replaces `count` characters from `start` and puts the caret after the new ones: in "abcd",
// `Splice(1, 2, "X")` gives "aXd" with the caret at 2. Listeners run last, when text and caret
// already agree, so they may set the text themselves.
void TextField::Splice(int start, int count, std::string_view inserted) {
    const std::string text = Utf8::Substring(_text, 0, start).append(inserted) + Utf8::Substring(_text, start + count);
    const bool isChanged = text != _text;
    _text = text;
    MoveCaret(start + static_cast<int>(Utf8::Length(inserted)));
    if (isChanged) {
        OnValueChanged.Invoke(text);
    }
}

void TextField::MoveCaret(int index) {
    _caret = std::clamp(index, 0, GetLength());
    // Restarts the blink, so the caret is lit right after each move.
    _blinkStart = Time::Unscaled();
    Show();
}

int TextField::GetLength() const {
    return static_cast<int>(Utf8::Length(_text));
}

void TextField::Show() {
    if (Label) {
        Label->SetText(_text);
        // Lit for the first 0.6 of each period of 1: on at 0.5 after a move, off at 0.7, on again
        // at 1.2. Without focus the caret stays at 0 rather than unset, which keeps the label
        // clipped and showing its start.
        Label->SetCaret(_isFocused ? _caret : 0, _isFocused && std::fmod(Time::Unscaled() - _blinkStart, 1) < 0.6);
    }
    if (Placeholder) {
        Placeholder->SetActive(_text.empty());
    }
}

}  // namespace Engine
