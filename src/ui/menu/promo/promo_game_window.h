#pragma once

#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class PromoGameEventManager;

/// The cross-promotion of another game, as the live-ops service dresses it: its picture, title and text, and a play
/// button to its store page. When the promotion promises coins, the button turns into the reward's button once the
/// player has followed the link, and hands the coins out through the chest window.
class PromoGameWindow final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void UpdateState();
    void OnButtonClick();

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void OnPromoGameEventUpdate();

    Engine::Image* _gameBackground = nullptr;
    Engine::Text* _titleText = nullptr;
    Engine::Text* _windowText = nullptr;
    Engine::Text* _buttonText = nullptr;
    UIButton2022* _playButton = nullptr;

    Inject<PromoGameEventManager> _promoGameEventManager;
};

}  // namespace Game
