#pragma once

#include <optional>
#include <utility>

#include "ui/menu/home/home_screen_button.h"

namespace Game {

class FreeSpaceManager;
class LevelSettingsManager;
class NetworkManager;
class PackManager;
class UpdateManager;
struct ChallengeSettings;
struct GameVersion;
struct LevelSettingsUpdatedSignal;

/// The home screen's main button. It shows the number of the next level, or, once every regular level is done, the
/// progress towards the next challenge gift. A tap leads into a level: the update the server insists on comes first,
/// then the level's pack must be on the device, then the briefing opens, from which the level starts. A tap that had
/// to bring the pack down goes on to the briefing by itself once the pack window closes on a pack that arrived.
///
///     HSPlayButton:
///       Button: .
///       LevelNumber: Default/Number
///       ChallengeNumber: Challenge/Number
///       StateSettings: [{State: Default, Transform: Default}, {State: Challenge, Transform: Challenge}]
class HSPlayButton final : public HomeScreenButton {
public:
    enum class ButtonState { Default, Challenge };

    /// The look of the button in one state.
    struct StateSettings {
        ButtonState State = ButtonState::Default;
        SceneObject* Transform = nullptr;

        bool IsValid() const { return Transform != nullptr; }
        void Describe(Fields& fields);
    };

    ButtonState GetState() const { return _currentState; }

    /// The level of the challenge numbered `challengeNumber`, counted from 0: a walk from `StartLevel` through the
    /// range from `MinLevel` to `maxLevel` less `MaxLevelOffset` that skips the tutorial levels and, on every fifth
    /// challenge, the levels of less than 101 s. The walk visits each level of the range at most once; when the range
    /// is empty or no level qualifies, it logs an error and takes the first one it tried.
    static int SelectChallengeLevel(const ChallengeSettings& settings, int maxLevel, int challengeNumber);

    /// Opens the briefing of the next level; the autoplay bot presses it by name too.
    void OnPlayClick();

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    int CountNotifications() override;
    void OnButtonClick() override;
    void OnWindowHide(const WindowHideSignal& signal) override;

private:
    void UpdateState();
    void OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& signal);
    bool TryShowUpdateWindow();
    void OnChallengeClick();
    int ChooseChallengeLevel();
    /// Whether the network and the room on the device let a pack download; otherwise the player is told why.
    bool CanDownloadPack() const;
    void TryShowBriefingWindow(bool isChallenge);
    void ShowStateLook(ButtonState state);
    int ChallengePoints() const;

    Engine::Text* _levelNumber = nullptr;
    Engine::Text* _challengeNumber = nullptr;
    std::vector<StateSettings> _stateSettings;
    ButtonState _currentState = ButtonState::Default;
    int _currentLevel = 0;  ///< The next regular level, from 0.
    /// The level whose pack a tap is bringing down, and whether it is a challenge; none while no tap waits.
    std::optional<std::pair<int, bool>> _awaitedPack;

    Inject<UpdateManager> _updateManager;
    Inject<PackManager> _packManager;
    Inject<NetworkManager> _networkManager;
    Inject<FreeSpaceManager> _freeSpaceManager;
    Inject<GameVersion> _gameVersion;
    Inject<LevelSettingsManager> _levelSettingsManager;
};

}  // namespace Game
