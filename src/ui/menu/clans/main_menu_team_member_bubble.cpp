/*
 * Drives a popup that is placed over a clan member's row, fades in and out, and passes an owner's
 * actions to the clans service. Show copies the member into _userDescription, which OnUpdate and
 * both actions read, and Hide clears it. An action goes through Confirm, whose dialog calls
 * BanUser or ChangeOwner on a yes. Both send the request, hide the bubble without waiting for the
 * answer and report a failure in a dialog. Construct has to run before the first Show, since it
 * finds the canvas group that the fades work on.
 */
#include "ui/menu/clans/main_menu_team_member_bubble.h"

#include "content/network/network_time_manager.h"
#include "content/services/content_error_dialog.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/timing/format_helper.h"
#include "engine/data/fields.h"
#include "engine/data/time_span.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

const ComponentType<MainMenuTeamMemberBubble> mainMenuTeamMemberBubbleType;

void MainMenuTeamMemberBubble::Describe(Fields& fields) {
    fields("TimeText", _timeText);
    fields("ButtonsContent", _buttonsContent);
    fields("BanButton", _banButton);
    fields("OwnerChangeButton", _ownerChangeButton);
    fields("CloseButton", _closeButton);
}

// The resting position is read here, before any Show moves the object, so that the end of a hide
// can put it back.
void MainMenuTeamMemberBubble::Construct() {
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    _defaultLocalPosition = Object().GetLocalPosition();
    Object().SetActive(false);
    _banButton->onClick.Add(this, &MainMenuTeamMemberBubble::OnBanClick);
    _ownerChangeButton->onClick.Add(this, &MainMenuTeamMemberBubble::OnOwnerChangeClick);
    _closeButton->onClick.Add(this, &MainMenuTeamMemberBubble::Hide);
}

void MainMenuTeamMemberBubble::Dispose() {
    _banButton->onClick.Remove(this);
    _ownerChangeButton->onClick.Remove(this);
    _closeButton->onClick.Remove(this);
}

// Stays true through a fade-out, because the object is switched off only when the fade ends, while
// Member is null as soon as Hide is called.
bool MainMenuTeamMemberBubble::IsShowing() const {
    return Object().IsActiveSelf();
}

// Completing an old hide also returns the object to its resting place, so the new position has to
// be set after that. SetState reads the stored member and so follows the copy.
void MainMenuTeamMemberBubble::Show(const UserDescription& member, Vector3 worldPosition) {
    // A hide still fading ends first, so that its end does not put away the bubble that shows now.
    Tweens::Complete(_canvasGroup);
    // Over the row, but at its own depth, which keeps it above the list.
    Object().SetPosition({worldPosition.X, worldPosition.Y, Object().GetPosition().Z});
    _userDescription = std::make_shared<const UserDescription>(member);
    SetState();
    _canvasGroup->SetAlpha(0);
    Object().SetActive(true);
    Tweens::Fade(this, _canvasGroup, 1, ShowSeconds);
}

// Dropping the member first freezes the time text, as OnUpdate skips a null one, and the old words
// stay through the fade. The end of the fade is also what turns the action buttons on again after
// Confirm has switched them off.
void MainMenuTeamMemberBubble::Hide() {
    _userDescription.reset();
    Tweens::Complete(_canvasGroup);
    Tweens::Fade(this, _canvasGroup, 0, HideSeconds).OnComplete([this] {
        Object().SetActive(false);
        Object().SetLocalPosition(_defaultLocalPosition);
        SetActionsInteractable(true);
    });
}

void MainMenuTeamMemberBubble::OnUpdate() {
    if (_userDescription) {
        _timeText->SetText(LastActiveText());
    }
}

void MainMenuTeamMemberBubble::SetState() {
    const UserDescription& player = _profileManager->GetUser();
    // Both action buttons sit under one parent and come and go together. An owner who opens the
    // bubble on their own row sees only the time.
    _buttonsContent->SetActive(player.team_role == EClanRole::OWNER && player.id != _userDescription->id);
    _timeText->SetText(LastActiveText());
}

std::string MainMenuTeamMemberBubble::LastActiveText() const {
    if (!_userDescription) {
        return {};
    }
    // Both are instants: the zone of the device and its summer time play no part.
    const DateTime now = _networkTimeManager->IsTimeLoaded() ? _networkTimeManager->GetUTCDateTime() : Time::UtcNow();
    const TimeSpan span = now - _userDescription->last_active_at;
    const std::string ago = _localizationSystem->_("ui.common.countdown.ago");
    // A span of 90 minutes takes the generic countdown, and one of 45 seconds the text for
    // seconds. Less than a whole second, or a last activity ahead of the clock, falls through to
    // the just-now text.
    if (span > TimeSpan()) {
        if (span.Days() > 0 || span.Hours() > 0 || span.Minutes() > 0) {
            return FormatHelper::FormatGenericCountDown(*_localizationSystem, span) + " " + ago;
        }
        if (span.Seconds() > 0) {
            return _localizationSystem->_("ui.common.countdown.seconds", {Format("{0}", span.Seconds())}) + " " + ago;
        }
    }
    constexpr std::string_view justNow = "ui.common.countdown.just_now";
    return _localizationSystem->KeyExists(justNow) ? _localizationSystem->_(justNow) : std::string();
}

// The owner's actions

void MainMenuTeamMemberBubble::SetActionsInteractable(bool isInteractable) {
    _banButton->SetInteractable(isInteractable);
    _ownerChangeButton->SetInteractable(isInteractable);
}

void MainMenuTeamMemberBubble::OnBanClick() {
    Confirm("ui.window.main_menu.teams.ban_approve", &MainMenuTeamMemberBubble::BanUser);
}

void MainMenuTeamMemberBubble::OnOwnerChangeClick() {
    Confirm("ui.window.main_menu.teams.owner_approve", &MainMenuTeamMemberBubble::ChangeOwner);
}

void MainMenuTeamMemberBubble::Confirm(const std::string& descriptionKey, void (MainMenuTeamMemberBubble::*action)()) {
    SetActionsInteractable(false);
    // The dialog can outlive the bubble, so its button holds a weak reference and does nothing
    // once the bubble is gone.
    const Weak<MainMenuTeamMemberBubble> self = this;
    _windowManager->Show<GenericDialogWindow>(
        {GenericDialogWindow::WindowParams{.HeaderText = "ui.common.warning",
                                           .DescriptionText = descriptionKey,
                                           .LocalizeText = true,
                                           .Buttons = {{.ClickAction =
                                                            [self, action] {
                                                                if (MainMenuTeamMemberBubble* bubble = self.Get()) {
                                                                    (bubble->*action)();
                                                                }
                                                            },
                                                        .Text = "ui.common.yes",
                                                        .LocalizeText = true},
                                                       {.Text = "ui.common.no", .LocalizeText = true}}}});
}

void MainMenuTeamMemberBubble::BanUser() {
    // Hide may have cleared the member while the question was still open; then there is nobody to
    // act on, and the request ends with a log entry.
    if (!_userDescription) {
        Log::TraceError(GameLogTag::Behaviour, "MainMenuTeamMemberBubble: BanUser request, but description is null!");
        return;
    }
    _clansManager->BanUser(*_userDescription).Catch(this, [this](const std::exception& error) {
        Log::TraceErrorFormat(GameLogTag::Behaviour, "MainMenuTeamMemberBubble: BanUser throw with error: {0}",
                              error.what());
        ShowError();
    });
    Hide();
}

void MainMenuTeamMemberBubble::ChangeOwner() {
    if (!_userDescription) {
        Log::TraceError(GameLogTag::Behaviour,
                        "MainMenuTeamMemberBubble: ChangeOwner request, but description is null!");
        return;
    }
    // The call reads the member before Hide resets the pointer, so the two cannot trade places. A
    // failure may arrive after the bubble has faded, which is why it is shown in a window of its
    // own.
    _clansManager->AssignNewOwner(*_userDescription).Catch(this, [this](const std::exception& error) {
        Log::TraceErrorFormat(GameLogTag::Behaviour, "MainMenuTeamMemberBubble: ChangeOwner throw with error: {0}",
                              error.what());
        ShowError();
    });
    Hide();
}

void MainMenuTeamMemberBubble::ShowError() {
    ShowContentError(*_windowManager, "ui.common.error.unknown");
}

}  // namespace Game
