#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/async/promise.h"
#include "engine/async/routine.h"
#include "engine/container/inject.h"

namespace Services {
class IAppsFlyerSdk;
}

namespace Game {

class AppsFlyerTrackerCallbacks;
class AsyncManager;
class GameManager;
class ISaveManager;
class WindowManager;

/// Starts the attribution kit as soon as the run's container makes it, then asks a player in California once, in the
/// menu, whether the service may share their data with its partners. A player who said no has the sharing switched
/// off at every start.
class AppsFlyerInitializer final : public Service, public IInitializable {
public:
    // The answers that the active save keeps.
    static constexpr int COPPA_COMPLIANCE_NA = 0;
    static constexpr int COPPA_COMPLIANCE_YES = 1;
    static constexpr int COPPA_COMPLIANCE_NO = 2;

    /// Where the question is asked: country, a colon, region.
    static constexpr std::string_view AskedLocation = "US:CA";
    /// After the menu is ready, so that the question does not meet the player on the way in.
    static constexpr double DialogDelaySeconds = 1;

    void Initialize() override;

private:
    void Construct() override;
    Routine CheckCoppa();
    Promise<bool> AskConsent();
    void DisableSharing();

    Inject<std::string> _devKey{"DevKey"};
    Inject<std::string> _appleId{"AppleId"};
    Inject<std::string> _uwpAppId{"UWPAppID"};
    Inject<std::string> _androidPackageName{"AndroidPackageName"};
    Inject<AppsFlyerTrackerCallbacks> _trackerCallbacks;
    Inject<Services::IAppsFlyerSdk> _appsFlyer;
    // A project of only some installers may lack them, and then nobody is asked.
    InjectOptional<ISaveManager> _saveManager;
    InjectOptional<AsyncManager> _asyncManager;
    InjectOptional<WindowManager> _windowManager;
    InjectOptional<GameManager> _gameManager;
};

}  // namespace Game
