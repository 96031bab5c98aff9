#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class PromoGameEventManager;

/// The cross-promotion on the home screen, with the live-ops service's picture and text; there while a promotion is
/// prepared and its pictures have loaded. A tap opens the promotion's window.
class HSPromoEventButton final : public HomeScreenButton {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void UpdateState();

protected:
    void OnButtonClick() override;

private:
    void OnPromoGameEventUpdate();

    Engine::Image* _buttonImage = nullptr;
    Engine::Text* _buttonText = nullptr;

    Inject<PromoGameEventManager> _promoGameEventManager;
};

}  // namespace Game
