#pragma once

#include "core/prelude.h"

namespace Engine {
class Text;
class TextField;
}  // namespace Engine

namespace Game {

class DebugConsole;
class UIButton2022;
class UICheckbox;
struct DebugOption;

/// One row of the debug console, in its panel or among the pinned rows: a pin toggle, then a button, a value beside
/// its name, or a whole-number field beside its name. A field's number is written when the tester presses Enter or
/// leaves the field.
class DebugConsoleRow final : public Component {
public:
    void Show(std::shared_ptr<DebugOption> option, DebugConsole& console);
    /// Reads the value again, unless the tester is typing in it.
    void Refresh();
    /// The pin toggle follows the console's pins.
    void ShowPinState();
    const DebugOption* GetOption() const { return _option.get(); }

    void Describe(Fields& fields) override;
    void OnDestroy() override;

private:
    void OnPress();
    void OnPin();
    void OnEndEdit(const std::string& text);
    void ShowParts();

    UICheckbox* _pin = nullptr;
    Engine::Text* _name = nullptr;
    Engine::Text* _value = nullptr;
    Engine::TextField* _field = nullptr;
    UIButton2022* _button = nullptr;
    Engine::Text* _buttonLabel = nullptr;

    std::shared_ptr<DebugOption> _option;
    DebugConsole* _console = nullptr;
};

}  // namespace Game
