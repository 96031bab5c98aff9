#pragma once

#include "content/consent/privacy_policy_info.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

class AnalyticsUserProperties;
class AsyncManager;
class ISaveManager;
class LocalizationSystem;
class NetworkManager;
class WindowManager;

/// Makes sure that the player has accepted the privacy policy as it now stands, before the menu is used. The policy
/// is known by its entity tag: when the document changes on the server, the player is asked again. The dialog cannot
/// be closed but by accepting.
///
///     co_await _privacyPolicyManager->HandlePrivacyPolicyAcceptance();
class PrivacyPolicyManager final : public Service {
public:
    /// Seconds that each request to the policy's host may take, so that an unreachable host cannot hold the start.
    static constexpr int RequestTimeout = 10;

    /// Ends once the player has accepted, at once on desktop store builds.
    Routine HandlePrivacyPolicyAcceptance();
    /// Shows the dialog when the policy was never accepted or has changed since.
    void ShowPrivacyPolicyIfNeeded();
    void ShowPrivacyPolicy();
    void SavePrivacyPolicyInfo();

private:
    Routine DecideWhetherToShow();
    /// Always resolves; a failed check counts as a match, so a player who accepted is not asked while offline.
    Promise<bool> IsETagMatching(const std::string& etag);
    /// Always resolves: whether a document came with a tag, which goes into the working record.
    Promise<bool> TryUpdatePrivacyPolicyInfo();
    Routine DownloadPolicy(Promise<bool> isUpdated);
    void Accept();

    static void LogFailure(std::string_view operation, std::string_view message);

    PrivacyPolicyInfo _privacyPolicyInfo;

    Inject<AsyncManager> _asyncManager;
    Inject<ISaveManager> _saveManager;
    Inject<NetworkManager> _networkManager;
    Inject<WindowManager> _windowManager;
    Inject<LocalizationSystem> _localization;
    Inject<AnalyticsUserProperties> _userProperties;
};

}  // namespace Game
