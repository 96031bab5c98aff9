#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "save/storage/save_key.h"

namespace Engine {
class Json;
}  // namespace Engine

namespace Game {

class AsyncManager;
class AvailableConfigsManager;
class BackendManager;
class CacheableDownloadHandler;
class IGameAnalyticsGroup;
class ISaveManager;
class LocalizationSystem;
class GameManager;
class MenuWindowManagerMirror;
class NetworkManager;
class WindowManager;
struct AvailableConfigsUpdatedSignal;
struct GameStateChangedSignal;
struct LocalizationChangedSignal;

/// Now and then invites players in the menu to an outside survey. The list comes from the content network; the first
/// survey that the player may take is chosen, and on entries to the menu it is offered in a yes/no dialog once the
/// player's level allows and the chance falls. Accepting opens its page in the browser and completes it, so that the
/// next one can be chosen; declining ends the offers for the run.
class SurveyManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    static constexpr std::string_view FileName = "survey.json";
    static constexpr SaveKey<std::vector<std::string>> CompletedSurveys{"completed_surveys_v2"};
    /// The gap in levels between offers after an acceptance that found no network.
    static constexpr int EmergencyLevelDelta = 10;

    struct SurveyConfig {
        bool active = false;
        /// One text that lists the countries or languages, matched as substrings; empty for all.
        std::string country_codes;
        std::string language_codes;
        /// The chance in percent that an allowed check offers it.
        int coverage = 0;
        std::string id;
        /// The least number of levels between two offers.
        int level_delta = 0;
        int level_end = 0;
        int level_start = 0;
        std::string survey_url;
        bool HasCountryCodes = false;
        bool HasLanguageCodes = false;

        /// Also false for an address that is not http or https.
        bool IsValid() const;
        static SurveyConfig FromJson(const Engine::Json& json);
    };

    enum class SurveyManagerState { Online, Sleep, Offline, EmergencyMode, Finished };

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    /// The list's whole text; nothing is chosen from one that does not parse.
    void LoadSurveys(std::string_view text);
    SurveyManagerState GetState() const { return _state; }
    const SurveyConfig* GetChosenSurvey() const { return _chosen ? &*_chosen : nullptr; }
    /// Runs in the menu; the answers come from the dialog.
    void CheckOffer();
    void OnAccepted();
    void OnDenied();

private:
    void Construct() override;
    Routine Download();
    void ChooseSurvey();
    bool IsEligible(const SurveyConfig& config) const;
    bool TryOffer(const SurveyConfig& config, int level);
    void ShowOffer();
    void Complete(const SurveyConfig& survey);
    void OnConfigsUpdated(const AvailableConfigsUpdatedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnLocalizationChanged(const LocalizationChangedSignal& signal);

    std::string _url;
    std::vector<std::string> _completed;
    std::optional<std::vector<SurveyConfig>> _surveys;
    std::optional<SurveyConfig> _chosen;
    SurveyManagerState _state = SurveyManagerState::Offline;
    std::string _countryCode;
    std::string _languageCode;
    int _lastOfferLevel = 0;
    bool _isOfferCheckPending = false;
    RoutineHandle _download;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<AvailableConfigsManager> _availableConfigsManager;
    Inject<CacheableDownloadHandler> _downloadHandler;
    Inject<BackendManager> _backendManager;
    Inject<NetworkManager> _networkManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManagerMirror> _menuWindowManager;
    Inject<IGameAnalyticsGroup> _gameAnalytics;
    Inject<AsyncManager> _asyncManager;
    Inject<GameManager> _gameManager;
};

}  // namespace Game
