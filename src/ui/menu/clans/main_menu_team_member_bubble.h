#pragma once

#include <memory>

#include "backend/records/user_description.h"
#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Game {

class ClansManager;
class LocalizationSystem;
class NetworkTimeManager;
class ProfileManager;
class UIButton2022;
class WindowManager;

/// The popup over a member of the player's clan: when the member was last seen and, for the clan's owner, a ban and a
/// hand-over, each asked again before it is done.
class MainMenuTeamMemberBubble final : public Component, public IDisposable {
public:
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float HideSeconds = 0.1f;

    void Show(const UserDescription& member, Vector3 worldPosition);
    void Hide();
    bool IsShowing() const;
    /// Null while hidden.
    const UserDescription* Member() const { return _userDescription.get(); }
    /// When the member was last seen, as the bubble shows it.
    std::string LastActiveText() const;

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }
    void OnUpdate() override;

private:
    void SetState();
    void OnBanClick();
    void OnOwnerChangeClick();
    /// Asks again; a yes runs the action. The action buttons stay off until the bubble has hidden.
    void Confirm(const std::string& descriptionKey, void (MainMenuTeamMemberBubble::*action)());
    void BanUser();
    void ChangeOwner();
    void ShowError();
    void SetActionsInteractable(bool isInteractable);

    Engine::Text* _timeText = nullptr;
    SceneObject* _buttonsContent = nullptr;
    UIButton2022* _banButton = nullptr;
    UIButton2022* _ownerChangeButton = nullptr;
    UIButton2022* _closeButton = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Vector3 _defaultLocalPosition;
    std::shared_ptr<const UserDescription> _userDescription;

    Inject<ClansManager> _clansManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<NetworkTimeManager> _networkTimeManager;
    /// The project's, for the dialogs.
    Inject<WindowManager> _windowManager;
    Inject<ProfileManager> _profileManager;
};

}  // namespace Game
