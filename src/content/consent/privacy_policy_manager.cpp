/*
 * Decides at the start of the game whether the player must accept the privacy policy, and holds
 * the caller until that is settled. HandlePrivacyPolicyAcceptance starts DecideWhetherToShow as a
 * routine of its own and then waits for the accepted flag of _privacyPolicyInfo. That flag is the
 * one link between them: it is set either by the decision, when an earlier consent still stands,
 * or by Accept, when the player presses the button. The saved record is read once per decision,
 * and the working record is written back when the dialog is shown and when it is accepted.
 */
#include "content/consent/privacy_policy_manager.h"

#include "analytics/analytics_user_properties.h"
#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/web/async_web_request.h"
#include "engine/async/routine.h"
#include "engine/net/http.h"
#include "save/save_manager.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

const std::string& PolicyUrl() {
    return Configs::Get().Urls.UrlPrivacy;
}

bool IsDesktopStoreBuild() {
    return Configs::Get().IsMicrosoft || Configs::Get().IsSteam;
}

}  // namespace

Routine PrivacyPolicyManager::HandlePrivacyPolicyAcceptance() {
    // Returns before anything is read, so on these builds neither the save nor the analytics
    // properties are touched.
    if (IsDesktopStoreBuild()) {
        co_return;
    }
    ShowPrivacyPolicyIfNeeded();
    // Every path of the decision must either set this flag or show the dialog, or the wait would
    // not end.
    co_await Until{[this] { return _privacyPolicyInfo.hasAccepted; }};
}

void PrivacyPolicyManager::ShowPrivacyPolicyIfNeeded() {
    _asyncManager->StartRoutine(DecideWhetherToShow().EndsWith(this));
}

Routine PrivacyPolicyManager::DecideWhetherToShow() {
    const PrivacyPolicyInfo saved = _saveManager->GetActiveStorage().GetPrivacyPolicyInfo();
    // Only the tag is copied. The accepted flag is left alone until the decision is made, because
    // setting it here would release the waiting caller before the policy has been checked.
    _privacyPolicyInfo.ETag = saved.ETag;
    // The table travels to the analytics with its keeper's next push.
    _userProperties->SetPrivacyPolicyAccepted(saved.hasAccepted);
    _userProperties->SetPrivacyPolicyShown(saved.hasShown);
    // With no network the tag cannot be compared, so the saved consent decides alone.
    if (!_networkManager->IsNetworkAvailability()) {
        if (saved.hasAccepted) {
            _privacyPolicyInfo.hasAccepted = true;
        } else {
            ShowPrivacyPolicy();
        }
        co_return;
    }
    const bool isMatching = co_await IsETagMatching(saved.ETag);
    // A matching tag is not enough: a player who saw this policy but never accepted it goes on to
    // the dialog below.
    if (isMatching && saved.hasAccepted) {
        _privacyPolicyInfo.hasAccepted = true;
        co_return;
    }
    const bool isUpdated = co_await TryUpdatePrivacyPolicyInfo();
    // Say the player accepted tag A and the server now has B: the check finds no match, the
    // download puts B into the working record, and the dialog opens. If that download fails,
    // nothing new is known and the earlier consent stands. A player with no consent is asked in
    // both cases.
    if (isUpdated || !saved.hasAccepted) {
        ShowPrivacyPolicy();
    } else {
        _privacyPolicyInfo.hasAccepted = true;
    }
}

Promise<bool> PrivacyPolicyManager::IsETagMatching(const std::string& etag) {
    return AsyncWebRequest::GetETagIfNoneMatch(*_asyncManager, PolicyUrl(), etag, RequestTimeout)
        .Catch(this, [](const std::exception_ptr& error) {
            LogFailure("IsETagMatching", MessageOf(error));
            return true;
        });
}

Promise<bool> PrivacyPolicyManager::TryUpdatePrivacyPolicyInfo() {
    Promise<bool> isUpdated;
    // The routine gets a copy of the promise that shares its state with the one returned, so
    // resolving it there wakes the caller here.
    _asyncManager->StartRoutine(DownloadPolicy(isUpdated).EndsWith(this));
    return isUpdated;
}

// Both ways out resolve the promise, which DecideWhetherToShow is awaiting.
Routine PrivacyPolicyManager::DownloadPolicy(Promise<bool> isUpdated) {
    // One bounded attempt: retrying until the host answers would hold a new player on the loading screen.
    const Engine::HttpResponse response = co_await Engine::Http::Get(PolicyUrl(), RequestTimeout);
    if (!response.IsSuccess()) {
        const std::string message = response.IsHttpError() ? AsyncWebRequest::NotFoundException().what()
                                                           : AsyncWebRequest::NetworkErrorException().what();
        LogFailure("TryUpdatePrivacyPolicyInfo", message);
        isUpdated.Resolve(false);
        co_return;
    }
    _privacyPolicyInfo.ETag = response.Headers.Find("ETag").value_or("");
    // A successful answer without a tag counts as no update, since there is nothing to recognise
    // the document by later.
    isUpdated.Resolve(!_privacyPolicyInfo.ETag.empty());
}

void PrivacyPolicyManager::ShowPrivacyPolicy() {
    _userProperties->SetPrivacyPolicyShown(true);
    _privacyPolicyInfo.hasShown = true;
    // Saved before the player answers. After a policy change this stores the new tag with the
    // consent not given, so a player who quits at the dialog is asked again at the next start.
    SavePrivacyPolicyInfo();
    GenericDialogWindow::WindowParams params{
        .HeaderText = _localization->_("ui.window.privacy.header"),
        .DescriptionText = _localization->_("ui.window.privacy.description", {PolicyUrl()}),
        .CanBeClosed = ECanBeClosed::False,
        .AllowCloseButton = false,
        .Buttons = {{.ClickAction = [this] { Accept(); }, .Text = _localization->_("ui.window.privacy.accept")}}};
    // The larger dialog, for the policy's address.
    _windowManager->Show<GenericDialogBigWindow>({std::move(params)});
}

void PrivacyPolicyManager::Accept() {
    _userProperties->SetPrivacyPolicyAccepted(true);
    // Ends the wait in HandlePrivacyPolicyAcceptance.
    _privacyPolicyInfo.hasAccepted = true;
    SavePrivacyPolicyInfo();
}

void PrivacyPolicyManager::SavePrivacyPolicyInfo() {
    _saveManager->GetActiveStorage().SetPrivacyPolicyInfo(_privacyPolicyInfo);
    _saveManager->Save();
    Log::Trace(GameLogTag::Save, Format("PrivacyPolicy, hasShown: {0}, ", _privacyPolicyInfo.hasShown) +
                                     Format("hasAccepted: {0}, ", _privacyPolicyInfo.hasAccepted) +
                                     "ETag: " + _privacyPolicyInfo.ETag);
}

void PrivacyPolicyManager::LogFailure(std::string_view operation, std::string_view message) {
    Log::TraceError(GameLogTag::Manager, "PrivacyPolicy, " + std::string(operation) + ": " + std::string(message));
}

}  // namespace Game
