#pragma once

#include "engine/tween/tween.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Engine {
class Image;
}

namespace Game {

/// An on/off switch whose pin slides between two anchored positions. It takes no click while the pin slides.
///
///     UIToggle: {BackgroundOff: Off, BackgroundOn: On, Pin: Pin, PinOffPosition: [-22, 0], PinOnPosition: [22, 0]}
class UIToggle final : public UIButton2022 {
public:
    static constexpr float PinSlideSeconds = 0.2f;

    bool IsEnabled() const { return _isEnabled; }
    /// Without sound or event.
    void SetEnabled(bool isEnabled);

    void Describe(Fields& fields) override;

protected:
    void Initialize() override;
    void OnClick() override;

private:
    void ShowBackgrounds() const;
    void SlidePin();

    Engine::Image* _backgroundOff = nullptr;
    Engine::Image* _backgroundOn = nullptr;
    Engine::Image* _pin = nullptr;
    Vector2 _pinOffPosition;
    Vector2 _pinOnPosition;
    bool _isEnabled = false;
    Tween _pinSlide;
};

}  // namespace Game
