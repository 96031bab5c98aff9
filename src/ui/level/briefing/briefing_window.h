#pragma once

#include <functional>

#include "engine/async/routine.h"
#include "engine/text/text_settings.h"
#include "engine/tween/tween.h"
#include "level/vocabulary/level_enums.h"
#include "ui/framework/windows/base_window.h"
#include "ui/level/briefing/briefing_recommended_booster.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class AdSystem;
class AnalyticsGlobalContext;
class AsyncManager;
class BoosterManager;
class BoosterPromoHandler;
class BriefingBoosterSlot;
class BriefingWindowChest;
class ChestManager;
class EnergyManager;
class EventManager;
class GameManager;
class IUIIconLocator;
class LevelSettingsManager;
class MenuDialogueSystem;
class MenuTutorialManager;
struct MenuTutorialWindowParams;
enum class EAlign;
class UIButton2022;
struct AdShowResult;
struct LevelSettings;

/// The window before every level: its number, its difficulty, its goals as icons, the chests that it fills, one slot
/// per pre-level booster and an optional booster for watching an advertisement. Start spends the way into the level:
/// from the menu after the level's story dialogue, from a level in play or lost straight away.
///
///     _windowManager->Show<BriefingWindow>();
///     _windowManager->Show<BriefingWindow>({BriefingWindow::WindowParams{.IsChallenge = true}});
class BriefingWindow final : public BaseWindow {
public:
    using BriefingRecommendedBooster = Game::BriefingRecommendedBooster;

    struct WindowParams {
        bool IsChallenge = false;
        /// Its slot opens selected.
        std::optional<BriefingRecommendedBooster> RecommendedBooster;
        /// Shown in the header on strike-five levels.
        int HeaderLevelNumber = 0;
    };

    /// The look of the window at one difficulty.
    struct BriefingWindowSkin {
        int Hard = 0;
        Asset<Sprite> WindowBackground;
        Asset<Sprite> CloseImage;
        TextStyle HeaderMaterial;

        void Describe(Fields& fields);
    };

    const std::vector<BriefingBoosterSlot*>& BoosterSlots() const { return _boosterSlots; }
    void OnStartClick();

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnUpdate() override;
    void Hide() override;
    bool OnBackButton() override;

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnShowComplete() override;
    void OnHideComplete() override;
    void OnCloseClick() override;
    void OnGameStateChanged(const GameStateChangedSignal& signal) override;

private:
    void SubConstruct();
    int ReadCurrentLevel() const;
    void SetWindowState(bool isChallenge);
    bool IsLevelSettingsReady() const;
    Routine WaitForLevelSettings(bool isChallenge);
    void SetLevelState(bool isChallenge);
    void SetChests();
    void ShowChests();
    bool IsWinChestShown() const;
    bool IsAnyChestShown() const;
    /// Each active event but a strike-five run takes the next chest widget, hidden until the chests show.
    void SetEventChests();
    void StartSpinner();
    void StopSpinner();
    void SetGoals(const LevelSettings& settings);
    void SetGoal(size_t index, const std::string& definition);
    void CheckPromoBooster(const LevelSettings& settings);
    void SetRecommendedBooster(bool isChallenge, const LevelSettings& settings);
    BoosterType GetAdviceBooster(bool isChallenge, int hard, const LevelSettings& settings) const;
    void SetWindowSkin(bool isChallenge, int hard);
    static constexpr float TutorialShowDelay = 0.05f;
    /// The first time a hard level opens from the menu, a tip points at what its difficulty means.
    void QueueDifficultyTutorial(bool isChallenge, int hard);
    /// On a level that unlocks a booster, a tip points at its slot, with one to try.
    void ShowBoosterTutorial();
    static std::shared_ptr<MenuTutorialWindowParams> MakeTutorial(std::string id, SceneObject& target, EAlign align,
                                                                  std::function<void()> callback);
    void QueueDifficultyTutorial(std::string_view savedKey, std::string_view tutorialId);
    void SetAdBooster(const LevelSettings& settings);
    void OnAdBoosterClick();
    void SetLeavingButtonsInteractable(bool isInteractable);
    void OnAdBoosterShown(BoosterType type, const AdShowResult& result);
    void OnAdBoosterLanded(BoosterType type);
    BriefingBoosterSlot* FindSlot(BoosterType type) const;
    void StartFromLevel();
    void StartFromMenu();
    void ShowNoLivesDialog();
    void ReportRecommendedBooster();
    bool TryShowDialogueBeforeLevel();
    void ApplyPromoBooster();
    void LoadLevel();
    void GoToMenuFromLevel();
    void OnInfoClick();
    Routine WaitAndLoadLevel();

    // Designer settings
    SceneObject* _loadingBar = nullptr;
    std::vector<Engine::Image*> _goalIcons;
    std::vector<BriefingBoosterSlot*> _boosterSlots;
    Engine::Text* _levelText = nullptr;
    Engine::Text* _levelNumberValue = nullptr;
    Engine::Text* _rewardMultiplyValue = nullptr;
    UIButton2022* _startButton = nullptr;
    UIButton2022* _adBoosterButton = nullptr;
    UIButton2022* _infoButton = nullptr;
    Engine::Image* _infoImage = nullptr;
    std::vector<Asset<Sprite>> _infoSprites;
    std::vector<BriefingWindowSkin> _skins;
    int _windowOverHeight = 0;
    Engine::Image* _windowBackground = nullptr;
    Engine::Image* _windowCloseImage = nullptr;
    SceneObject* _hardContent = nullptr;
    SceneObject* _hard1Content = nullptr;
    SceneObject* _hard2Content = nullptr;
    SceneObject* _rewardMultiply = nullptr;
    BriefingWindowChest* _winChest = nullptr;
    RectTransform* _mainColumn = nullptr;
    Vector2 _mainColumnPosition;
    std::vector<BriefingWindowChest*> _eventChests;

    // Run-time state
    int _currentLevel = 0;
    ELevelType _levelType = ELevelType::Current;
    int _hard = 0;
    BoosterType _promoBoosterType = BoosterType::None;
    WindowParams _currentParams;
    Vector2 _defaultWindowSize;
    Vector3 _adBoosterStartPosition;
    Vector3 _adBoosterStartScale = Vector3::Uniform(1);
    Tween _spinnerAnimation;
    RoutineHandle _gameStateRoutine;
    RoutineHandle _levelSettingsRoutine;

    Inject<AsyncManager> _asyncManager;
    Inject<AdSystem> _adSystem;
    Inject<AnalyticsGlobalContext> _analyticsGlobalContext;
    Inject<BoosterManager> _boosterManager;
    Inject<BoosterPromoHandler> _boosterPromoHandler;
    Inject<EnergyManager> _energyManager;
    Inject<EventManager> _eventManager;
    Inject<GameManager> _gameManager;
    Inject<ChestManager> _chestManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<IUIIconLocator> _uiIconLocator;
    Inject<MenuDialogueSystem> _dialogueSystem;
    InjectOptional<MenuTutorialManager> _menuTutorialManager;
    InjectStep _subConstruct{this, &BriefingWindow::SubConstruct};
};

}  // namespace Game
