#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/weak.h"
#include "engine/ui/controls/control.h"

namespace Engine {

class Text;

/// A box to type in. A click gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
///
///     TextField: {Label: Label, Placeholder: Hint, CharacterLimit: 20}
///
///     field->SetValidator(this, [](const std::string&, int, char32_t typed) { return IsDigit(typed) ? typed : 0; });
class TextField final : public Control {
public:
    /// Gets the text, the caret's place and a typed character. Returns the character to insert, or 0 to refuse it.
    /// It may set the field's text.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t character)>;

    /// Shows the text, never as markup.
    Text* Label = nullptr;
    /// Shown while the field is empty, if there is one.
    SceneObject* Placeholder = nullptr;
    /// In characters; 0 for no limit.
    int CharacterLimit = 0;
    /// Enter starts a new line instead of submitting.
    bool IsMultiline = false;

    Event<std::string> OnValueChanged;
    /// Enter was pressed.
    Event<std::string> OnSubmit;
    Event<std::string> OnEndEdit;

    const std::string& GetText() const { return _text; }
    /// Not validated, but cut to the limit. The caret goes to the end.
    void SetText(std::string_view text);
    void SetValidator(Owner* owner, Validator validator);
    void ClearValidator() { _validator = nullptr; }

    bool IsFocused() const { return _isFocused; }
    void Focus();
    void Unfocus();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Activate(const PointerEvent& event) override;
    bool WasPressedElsewhere() const;
    void Type(char32_t character);
    void ApplyKeys();
    void Splice(int start, int count, std::string_view inserted);
    void MoveCaret(int index);
    int GetLength() const;
    void Show();

    std::string _text;
    Validator _validator;
    Weak<Owner> _validatorOwner;
    int _caret = 0;
    bool _isFocused = false;
    double _blinkStart = 0;
};

}  // namespace Engine
