/*
 * Sets up the project-wide side of the state machine: the signals it speaks through, the settings
 * it reads and the services around it. Describe names the three settings members for the data, and
 * InstallBindings passes what they hold to the container. GameManager receives the two lists and
 * asks the bound GameStateFactory for its state objects, while the pause manager and the handlers
 * are bound beside it.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/states/commands/dev_mode_next_level_handler.h"
#include "level/states/commands/dev_mode_restart_handler.h"
#include "level/states/commands/dev_mode_speed_up_handler.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_factory.h"
#include "level/states/game_state_signals.h"
#include "level/states/resize_screen_handler.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

/// The state machine of the whole run. It lives in the project, because its states load the scenes.
class GameManagerInstaller final : public Installer {
public:
    /// One entry a level group, A to E.
    std::vector<GameSettings> GameSettingsList;
    std::vector<ChallengeSettings> ChallengeSettingsList;
    GameStateSettings GameStatesSettings;

    // The quoted keys are independent of the member names: GameSettingsList goes by
    // "GameSettings", so renaming the member leaves the key as it is, while changing the key cuts
    // the link to existing data.
    void Describe(Fields& fields) override {
        fields("GameSettings", GameSettingsList);
        fields("ChallengeSettings", ChallengeSettingsList);
        fields("GameStatesSettings", GameStatesSettings);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<GameStateStartChangeSignal, GameStateChangedSignal, GamePauseChangedSignal,
                                ApplicationPauseSignal, ApplicationFocusSignal, ResizeScreenSignal,
                                SetupAttentionSpotSignal, HighlightGoalsSignal>();
        // The run's wins and losses, which the achievements count.
        container.DeclareSignal<AchievementEventSignal>();
        // Both lists are bound for GameManager alone. It injects them whole and holds the entries
        // for the player's level group as its own members, so other code reads the settings
        // through its getters.
        container.BindValue(GameSettingsList).For<GameManager>();
        container.BindValue(ChallengeSettingsList).For<GameManager>();
        // Only the nested record is bound, so a consumer injects GameStateSettings::GameOver and
        // never sees the enclosing GameStateSettings.
        container.BindValue(GameStatesSettings.GameOverState);
        container.Bind<GamePauseManager>();
        container.Bind<GameStateFactory>();
        // GameManager is a Component and not a Service like GamePauseManager and GameStateFactory,
        // so it needs a scene object to sit on, which is made here under this name.
        container.BindNewObject<GameManager>("GameManager");
        container.Bind<ResizeScreenHandler>();
        container.Bind<DevModeRestartHandler>();
        container.Bind<DevModeNextLevelHandler>();
        container.Bind<DevModeSpeedUpHandler>();
    }
};

const ComponentType<GameManagerInstaller> gameManagerInstallerType;

}  // namespace Game
