#pragma once

#include "core/prelude.h"
#include "ui/menu/clans/i_main_menu_tab_view.h"

namespace Engine {
class Text;
class TextField;
}  // namespace Engine

namespace Game {

class ClansManager;
class CoinManager;
class EconomicSystem;
class GameManager;
class IGameAnalyticsGroup;
class ISaveManager;
class LocalizationSystem;
class MenuWindowManager;
class NetworkManager;
class ProfileManager;
class UIButton2022;
class UIButtonMultiState;
class WindowManager;
struct LevelSettingsUpdatedSignal;

/// The clan window's page for a player without a team: a name, a description, the lowest level that may join, open
/// or closed, and the coins that a new team costs. The name and the level are checked as they are typed; the coins
/// are taken only once the backend has made the team.
class MainMenuCreateView final : public Component, public IMainMenuTabView {
public:
    void Describe(Fields& fields) override;
    /// A page in the clan window's tree is no binding of the scope: it starts once it is injected, and ends with its
    /// object.
    void Construct() override { Initialize(); }
    void OnDestroy() override { Dispose(); }
    void Initialize();
    void Dispose();

    /// The player's own level and today's price; the clan window calls it at every show.
    void RefreshLayout() override;
    void OnCreateClick();

    /// The typing rules of the two checked fields: the character to insert, or 0 to refuse it.
    char32_t OnValidateTeamName(const std::string& text, int index, char32_t character);
    char32_t OnValidatePlayerLevel(const std::string& text, int index, char32_t character);

    Engine::TextField& TeamNameField() const { return *_teamNameInputField; }
    Engine::TextField& PlayerLevelField() const { return *_playerLevelInputField; }
    bool IsCreateInteractable() const;

private:
    void UpdatePlayerLevel();
    void OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& signal);
    void CreateTeam();
    void OnCreated(const std::string& name, bool isOpen, int minLevel);
    void ShowNoInternetWindow();
    void ShowLockedChar();
    int Price();

    Engine::TextField* _teamNameInputField = nullptr;
    Engine::TextField* _teamDescriptionInputField = nullptr;
    UIButtonMultiState* _teamType = nullptr;
    Engine::TextField* _playerLevelInputField = nullptr;
    Engine::Text* _createPrice = nullptr;
    UIButton2022* _createButton = nullptr;

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManager> _menuWindowManager;
    Inject<ClansManager> _clansManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<CoinManager> _coinManager;
    Inject<EconomicSystem> _economicSystem;
    Inject<ProfileManager> _profileManager;
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
    Inject<NetworkManager> _networkManager;
};

}  // namespace Game
