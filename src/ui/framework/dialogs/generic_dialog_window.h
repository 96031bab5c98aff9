#pragma once

#include <functional>

#include "engine/text/text_settings.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// Whether the back key may close a dialog: `Default` leaves it to the window's own setting.
enum class ECanBeClosed { Default, True, False };

/// The colour of a dialog's button.
enum class ButtonState { Green, Red, Blue };

/// A dialog with a header, a text and as many buttons as its layout has slots, each with its own action. Errors and
/// questions use it.
///
///     _windowManager->Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
///         .HeaderText = "ui.common.error", .DescriptionText = "ui.common.error.network", .LocalizeText = true,
///         .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}}});
///
/// A click runs the button's `ClickAction` and hides the dialog; its `OnHideComplete` runs once the hide has ended, and
/// is the place to show the next dialog. A dialog closed without a click runs no action.
class GenericDialogWindow : public BaseWindow {
public:
    struct ButtonParams {
        std::function<void()> ClickAction;
        std::string Text;
        bool LocalizeText = false;
        ButtonState State = ButtonState::Green;
        /// Seconds for which the button stays disabled and counts down; -1 for none.
        float Timer = -1;
        /// Only for the button that was clicked.
        std::function<void()> OnHideComplete;
    };

    struct WindowParams {
        std::string HeaderText;
        std::string DescriptionText;
        /// Both texts are keys.
        bool LocalizeText = false;
        ECanBeClosed CanBeClosed = ECanBeClosed::Default;
        bool AllowCloseButton = false;
        /// In the order of the slots; those beyond the last slot are left out.
        std::vector<ButtonParams> Buttons;
    };

    /// One button slot of the layout.
    struct ButtonDescription {
        UIButton2022* Button = nullptr;
        Engine::Text* Text = nullptr;
        Engine::Image* BackGroundImage = nullptr;

        bool IsValid() const { return Button && Text && BackGroundImage; }
        void Describe(Fields& fields);
    };

    /// The look of one colour of button.
    struct ButtonStateDescription {
        ButtonState State = ButtonState::Green;
        Asset<Engine::Sprite> Sprite;
        Engine::TextStyle TextMaterial;

        bool IsValid() const { return static_cast<bool>(Sprite); }
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnUpdate() override;
    bool CanBeClosed() const override;

    const std::vector<ButtonDescription>& ButtonSlots() const { return _buttonDescriptions; }
    const std::vector<ButtonStateDescription>& ButtonStyles() const { return _buttonStateDescriptions; }
    /// What the dialog shows now, or showed last.
    const WindowParams& GetParams() const { return _windowParams; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideComplete() override;

private:
    void SubConstruct();
    void OnClick(size_t index);
    std::string Localized(const std::string& text, bool isKey) const;
    std::string ButtonLabel(const ButtonParams& button) const;
    void ShowButton(const ButtonDescription& slot, const ButtonParams& button) const;
    void CountDown(const ButtonDescription& slot, ButtonParams& button) const;
    const ButtonStateDescription* FindStyle(ButtonState state) const;
    size_t UsedSlots() const;

    std::vector<ButtonDescription> _buttonDescriptions;
    std::vector<ButtonStateDescription> _buttonStateDescriptions;
    Engine::Text* _headerText = nullptr;
    Engine::Text* _descriptionText = nullptr;

    WindowParams _windowParams;
    int _indexButtonClick = -1;
    ECanBeClosed _canBeClosedLocal = ECanBeClosed::Default;

    InjectStep _subConstruct{this, &GenericDialogWindow::SubConstruct};
};

}  // namespace Game
