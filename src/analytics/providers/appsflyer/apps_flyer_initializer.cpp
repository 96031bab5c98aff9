/*
 * Starts the attribution kit in Construct and later, from Initialize, runs a routine that settles
 * whether the player's data may be shared with partners. The routine reads the location and the
 * stored answer from the active save, and shows a dialog only when the location matches and no
 * answer is stored. A refusal, whether stored or just given, ends in DisableSharing.
 */
#include "analytics/providers/appsflyer/apps_flyer_initializer.h"

#include "analytics/providers/appsflyer/apps_flyer_tracker_callbacks.h"
#include "backend/records/location_description.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_entity.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/analytics/appsflyer/apps_flyer_sdk.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

void AppsFlyerInitializer::Construct() {
    // The store ids of the other platforms are for their builds; an Android build names itself by its package.
    _appsFlyer->InitSdk(*_devKey, *_androidPackageName, _trackerCallbacks.Get());
    // InitSdk comes first because it gives the kit its key, package name and listener.
    _appsFlyer->StartSdk();
}

void AppsFlyerInitializer::Initialize() {
    // CheckCoppa uses these four without testing them again, so this condition is what guards it.
    if (_saveManager && _asyncManager && _windowManager && _gameManager) {
        _asyncManager->StartRoutine(CheckCoppa().EndsWith(this));
    }
}

Routine AppsFlyerInitializer::CheckCoppa() {
    const LocationDescription location = _saveManager->GetActiveStorage().GetLocationInfo();
    Log::TraceFormat(GameLogTag::Analytics, "[AppsFlyer] Check COPPA. Location: {0}", location.ToString());
    // Country "US" with region "CA" gives "US:CA" and goes on; "US" with an empty region gives
    // "US:" and is skipped.
    if (location.country + ":" + location.region != AskedLocation) {
        Log::Trace(GameLogTag::Analytics, "[AppsFlyer] Check COPPA. Skip, not US:CA");
        co_return;
    }
    const int answer = _saveManager->GetActiveStorage().GetUserCOPPACompliance();
    // The refusal is applied again here at each start, as the save keeps only the answer.
    if (answer == COPPA_COMPLIANCE_NO) {
        DisableSharing();
        co_return;
    }
    // A stored value other than 0 counts as answered, so the dialog is not shown again.
    if (answer != COPPA_COMPLIANCE_NA) {
        co_return;
    }
    co_await Until{[this] { return _gameManager->GetCurrentState() == GameState::Menu; }};
    // The menu state can be current before its entity exists or is ready, so a null entity means
    // to keep waiting.
    co_await Until{[this] {
        const GameStateEntity* state = _gameManager->GetCurrentStateEntity();
        return state && state->IsReady();
    }};
    co_await Seconds(DialogDelaySeconds);
    // The routine rests here until a button is pressed. If the run ends before that, nothing has
    // been stored, and the question comes again at a later start.
    const bool isAccepted = co_await AskConsent();
    // Written with the next save.
    _saveManager->GetActiveStorage().SetUserCOPPACompliance(isAccepted ? COPPA_COMPLIANCE_YES : COPPA_COMPLIANCE_NO);
    if (!isAccepted) {
        DisableSharing();
    }
}

// The button actions hold copies of the promise that share its result with the one returned, so a
// press wakes the waiting routine. Closing is turned off because a dialog closed without a button
// would leave the promise unresolved.
Promise<bool> AppsFlyerInitializer::AskConsent() {
    Promise<bool> answer;
    GenericDialogWindow::WindowParams params{.HeaderText = "ui.window.coppa.header",
                                             .DescriptionText = "ui.window.coppa.description",
                                             .LocalizeText = true,
                                             .CanBeClosed = ECanBeClosed::False,
                                             .AllowCloseButton = false,
                                             .Buttons = {{.ClickAction = [answer] { answer.Resolve(false); },
                                                          .Text = "ui.common.deny",
                                                          .LocalizeText = true,
                                                          .State = ButtonState::Red},
                                                         {.ClickAction = [answer] { answer.Resolve(true); },
                                                          .Text = "ui.common.accept",
                                                          .LocalizeText = true,
                                                          .State = ButtonState::Green}}};
    _windowManager->Show<GenericDialogBigWindow>({std::move(params)});
    return answer;
}

void AppsFlyerInitializer::DisableSharing() {
    Log::Trace(GameLogTag::Analytics, "[AppsFlyer] User doesn't agree to sharing data, disable it on AppsFlyer.");
    _appsFlyer->SetSharingFilterForAllPartners();
}

}  // namespace Game
