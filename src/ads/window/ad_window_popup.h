#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Torvane {

class AdCommonSettings;
class AdWindowPopupAnimation;
struct AppMetadata;

/// The card of the advertised app over the ad: its icon, title and pitch, and a button that opens the ad.
class AdWindowPopup final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(const AppMetadata& appMetadata, const std::string& callToActionText);
    void Show();
    void Hide();
    bool IsShowing() const;
    void SubscribeButton(std::function<void()> action);
    bool Validate(const AdCommonSettings& commonSettings) const;

private:
    Engine::Button* _popupButton = nullptr;
    Engine::Image* _gameIcon = nullptr;
    Engine::Text* _gameTittleText = nullptr;
    Engine::Text* _gameDescriptionText = nullptr;
    Engine::Text* _callToActionButtonText = nullptr;
    AdWindowPopupAnimation* _adPopupAnimation = nullptr;
};

}  // namespace Torvane
