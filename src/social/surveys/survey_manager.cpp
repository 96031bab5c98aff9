/*
 * Downloads a list of surveys, picks one for this player and offers it in a dialog. The download
 * routine passes its text through LoadSurveys to ChooseSurvey, which sets _chosen and puts _state
 * to Sleep, or to Offline when nothing fits. Entering the menu wakes Sleep to Online and marks a
 * check as pending; Tick runs it through CheckOffer and TryOffer, and the dialog's buttons call
 * OnAccepted or OnDenied. Completed ids are kept in the save, while _state and _lastOfferLevel
 * last only for the run.
 */
#include "social/surveys/survey_manager.h"

#include "analytics/game_analytics.h"
#include "backend/backend_manager.h"
#include "backend/records/location_description.h"
#include "config/remote/available_configs_manager.h"
#include "content/downloads/cacheable_download_handler.h"
#include "content/network/content_address.h"
#include "content/network/network_manager.h"
#include "core/collections/chanced_random.h"
#include "core/context/configs.h"
#include "core/localization/language.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"

namespace Game {

namespace {

using State = SurveyManager::SurveyManagerState;

void Trace(std::string_view text) {
    Log::Trace(GameLogTag::Survey, "SurveyManager: " + std::string(text));
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

/// Empty codes take everyone; otherwise the player's code must appear in the text.
bool Matches(const std::string& codes, const std::string& code) {
    // A player's "US" is found in "US,CA". An empty player code also counts as found, since find
    // returns 0 for it.
    return codes.empty() || codes.find(code) != std::string::npos;
}

}  // namespace

// The two Has flags tell a missing list from an empty one: country_codes given as empty text takes
// every country, while an entry without that key is refused.
bool SurveyManager::SurveyConfig::IsValid() const {
    return !id.empty() && active && level_start > 0 && level_delta > 0 && level_end > 0 && coverage >= 1 &&
           coverage <= 100 && HasCountryCodes && HasLanguageCodes && IsWebAddress(survey_url);
}

SurveyManager::SurveyConfig SurveyManager::SurveyConfig::FromJson(const Json& json) {
    const auto text = [&json](std::string_view key) { return json[key].IsString() ? json[key].AsString() : ""; };
    return {.active = json["active"].AsBool(),
            .country_codes = text("country_codes"),
            .language_codes = text("language_codes"),
            .coverage = json["coverage"].AsInt(),
            .id = text("id"),
            .level_delta = json["level_delta"].AsInt(),
            .level_end = json["level_end"].AsInt(),
            .level_start = json["level_start"].AsInt(),
            .survey_url = text("survey_url"),
            .HasCountryCodes = json["country_codes"].IsString(),
            .HasLanguageCodes = json["language_codes"].IsString()};
}

void SurveyManager::Construct() {
    _url = ContentAddress::GetUrl(Configs::Get().Urls, FileName);
}

// The completed ids, country and language are read before any download starts, because
// ChooseSurvey filters by them. The country is read just this once; OnLocalizationChanged
// refreshes the language.
void SurveyManager::Initialize() {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    _completed = save.Read(CompletedSurveys);
    _state = State::Offline;
    _languageCode = std::string(BackendLanguageCode(_localizationSystem->CurrentLocalization()));
    _countryCode = save.GetLocationInfo().country;
    Trace(Format("Initialize. Location: {0}, language: {1}", _countryCode, _languageCode));
    // With the configs already loaded the download starts at once and later updates are not
    // subscribed to; otherwise the update signal starts it.
    if (_availableConfigsManager->IsLoaded()) {
        _download = _asyncManager->StartRoutine(Download().EndsWith(this));
    } else {
        _signalBus->Subscribe(this, &SurveyManager::OnConfigsUpdated);
    }
    _signalBus->Subscribe(this, &SurveyManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &SurveyManager::OnLocalizationChanged);
}

void SurveyManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
    _download.Stop();
}

void SurveyManager::OnConfigsUpdated(const AvailableConfigsUpdatedSignal& /*signal*/) {
    // A repeated signal replaces the running download, so two routines do not both feed
    // LoadSurveys.
    _download.Stop();
    _download = _asyncManager->StartRoutine(Download().EndsWith(this));
}

// The config list must be loaded before it is asked about the file, hence the second wait. Either
// early return leaves _surveys and _chosen as they were.
Routine SurveyManager::Download() {
    co_await Until{[this] { return _backendManager->IsAuthenticated(); }};
    co_await While{[this] { return !_availableConfigsManager->IsLoaded(); }};
    if (!_availableConfigsManager->IsConfigAvailableOnServer(FileName)) {
        Trace("Surveys not found in available configs list.");
        co_return;
    }
    std::string text;
    try {
        text = co_await _downloadHandler->GetData(_url);
    } catch (const std::exception&) {
        Trace("No surveys on remote found. URL: " + _url + ".");
        co_return;
    }
    Trace("Surveys loaded successfully.");
    LoadSurveys(text);
}

void SurveyManager::LoadSurveys(std::string_view text) {
    const std::optional<Json> root = Json::TryParse(text);
    // The old list is dropped whether or not the text parsed, so a bad text leaves an empty list,
    // and ChooseSurvey then clears _chosen and goes Offline.
    _surveys.emplace();
    if (root) {
        for (const Json& item : (*root)["surveys"].Items()) {
            _surveys->push_back(SurveyConfig::FromJson(item));
        }
    }
    ChooseSurvey();
}

void SurveyManager::OnLocalizationChanged(const LocalizationChangedSignal& /*signal*/) {
    _languageCode = std::string(BackendLanguageCode(_localizationSystem->CurrentLocalization()));
    Trace("Localization changed, new language: " + _languageCode + ". Refreshing active survey");
    ChooseSurvey();
}

// Sleep alone is woken here: Offline after a refusal is not, and EmergencyMode already counts as
// awake. The pending flag follows the state, so leaving the menu before the check has run cancels
// it.
void SurveyManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    const bool isMenu = signal.NewGameState == GameState::Menu;
    if (isMenu && _state == State::Sleep) {
        _state = State::Online;
        Trace("GameState changed (Menu). Manager now online.");
    }
    _isOfferCheckPending = isMenu;
}

// The signal does not open the dialog itself: the check waits here until the menu's window manager
// exists. Clearing the flag gives one check for each entry to the menu.
void SurveyManager::Tick() {
    if (_isOfferCheckPending && _menuWindowManager->GetManager()) {
        _isOfferCheckPending = false;
        CheckOffer();
    }
}

bool SurveyManager::IsEligible(const SurveyConfig& config) const {
    return config.IsValid() && std::ranges::find(_completed, config.id) == _completed.end() &&
           Matches(config.country_codes, _countryCode) && Matches(config.language_codes, _languageCode);
}

// Takes the first eligible entry in list order; the level plays no part until TryOffer. _chosen is
// a copy, so it does not point into a list that LoadSurveys may replace. Success ends in Sleep, so
// a survey chosen while the player is already in the menu waits for the next entry.
void SurveyManager::ChooseSurvey() {
    if (!_surveys || _surveys->empty()) {
        Trace("No surveys found, can't choose survey. Manager is offline");
        _chosen.reset();
        _state = State::Offline;
        return;
    }
    const auto found =
        std::ranges::find_if(*_surveys, [this](const SurveyConfig& config) { return IsEligible(config); });
    if (found == _surveys->end()) {
        Trace("No valid surveys found. Manager is offline");
        _chosen.reset();
        _state = State::Offline;
        return;
    }
    _chosen = *found;
    Trace("Manager ready. New survey id: " + _chosen->id);
    _state = State::Sleep;
}

void SurveyManager::CheckOffer() {
    const bool isAwake = _state == State::Online || _state == State::EmergencyMode;
    if (_gameManager->GetCurrentState() != GameState::Menu || !isAwake || !_surveys) {
        return;
    }
    const int level = _saveManager->GetActiveStorage().GetCurrentLevel();
    // Every active entry is looked at, while the answer always acts on the chosen survey.
    for (const SurveyConfig& config : *_surveys) {
        // An entry refused by level or chance lets the next active one try, with a draw of its
        // own. The first success ends the loop, so one check opens at most one dialog.
        if (config.active && TryOffer(config, level)) {
            return;
        }
    }
}

bool SurveyManager::TryOffer(const SurveyConfig& config, int level) {
    Trace(Format("Start check. Current level: {0}", level));
    if (config.level_end < level) {
        Trace(Format("Manager force skip survey: {0}, [{1}>{2}]", config.id, level, config.level_end));
        return false;
    }
    if (level < config.level_start) {
        Trace("Manager skip survey id: " + config.id + ". Choose new...");
        return false;
    }
    Trace("Try show: " + config.id);
    // _lastOfferLevel starts at 0, so with level_delta 5 the first offer needs level 5. After one
    // at level 12 the next needs 17, or 22 in EmergencyMode, whose gap is 10.
    const int gap = _state == State::EmergencyMode ? EmergencyLevelDelta : config.level_delta;
    const bool isAllowedByLevel = level >= _lastOfferLevel + gap;
    const bool isChance = ChancedRandom::Chance(config.coverage);
    Trace(Format("Try show. Allowed by level: {0}, chance: {1}", isAllowedByLevel, isChance));
    if (!isAllowedByLevel) {
        Trace(Format("Show condition false. Level: {0}, last show: {1}, {2} < {3}", level, _lastOfferLevel, level,
                     _lastOfferLevel + config.level_delta));
        return false;
    }
    // An unlucky draw changes neither _lastOfferLevel nor _state, so the next entry to the menu
    // may try again at the same level.
    if (!isChance) {
        return false;
    }
    _lastOfferLevel = level;
    // Set before the dialog opens, so that an answer has the last word on the state. Without an
    // answer, the next entry to the menu wakes the manager with the normal level gap, even after
    // EmergencyMode.
    _state = State::Sleep;
    Trace(Format("Show survey: {0}, at level: {1}, next: {2}", config.id, level, level + config.level_delta));
    ShowOffer();
    return true;
}

// The texts are keys for the dialog to translate. The buttons carry no survey: their handlers read
// _chosen when pressed, and it may have been replaced or cleared since, hence their checks.
void SurveyManager::ShowOffer() {
    _windowManager->Show<GenericDialogBigWindow>(
        {GenericDialogWindow::WindowParams{.HeaderText = "ui.window.survey.header",
                                           .DescriptionText = "ui.window.survey.description",
                                           .LocalizeText = true,
                                           .AllowCloseButton = true,
                                           .Buttons = {{.ClickAction = [this] { OnDenied(); },
                                                        .Text = "ui.common.no",
                                                        .LocalizeText = true,
                                                        .State = ButtonState::Red},
                                                       {.ClickAction = [this] { OnAccepted(); },
                                                        .Text = "ui.common.yes",
                                                        .LocalizeText = true,
                                                        .State = ButtonState::Green}}}});
}

void SurveyManager::OnDenied() {
    if (!_chosen) {
        return;
    }
    _gameAnalytics->SurveyWindowOpened(false);
    Trace("Survey denied. Manager now offline. ID: " + _chosen->id);
    _state = State::Offline;
}

void SurveyManager::OnAccepted() {
    if (!_chosen) {
        return;
    }
    // A copy, because Complete ends in ChooseSurvey, which replaces or clears _chosen.
    const SurveyConfig survey = *_chosen;
    _gameAnalytics->SurveyWindowOpened(true);
    Trace("Survey accepted. ID: " + survey.id);
    if (!_networkManager->IsNetworkAvailability()) {
        Trace("Network error. ID: " + survey.id);
        Trace("First network error. Manager now at emergency mode.");
        // The survey stays chosen and uncompleted, so it can be offered again. This state needs no
        // waking: the next entry to the menu checks at once, with the wider gap.
        _state = State::EmergencyMode;
        _windowManager->Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
            .HeaderText = "ui.common.error",
            .DescriptionText = "ui.common.error.network",
            .LocalizeText = true,
            .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true, .State = ButtonState::Green}}}});
        return;
    }
    // The link opener starts the browser directly with the address as one argument; only web pages are chosen.
    Device::OpenLink(survey.survey_url);
    const LocalizationSystem& texts = *_localizationSystem;
    _windowManager->Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
        .HeaderText = texts._("ui.popup.survey.header"),
        .DescriptionText = texts._("ui.popup.survey.message"),
        .Buttons = {{.Text = texts._("ui.common.ok"), .State = ButtonState::Green}}}});
    _state = State::Finished;
    Complete(survey);
}

// Opening the page is what completes a survey, whatever the player does there. The id must be in
// _completed before ChooseSurvey runs, or IsEligible would let the same survey through again.
// Entries that share an id are completed together.
void SurveyManager::Complete(const SurveyConfig& survey) {
    Trace("Survey complete. ID: " + survey.id);
    _completed.push_back(survey.id);
    _saveManager->GetActiveStorage().Write(CompletedSurveys, _completed);
    _saveManager->Save();
    ChooseSurvey();
}

}  // namespace Game
