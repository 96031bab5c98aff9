#pragma once

#include "level/vocabulary/level_enums.h"
#include "ui/framework/windows/base_window.h"

namespace Game {

class EnergyManager;
class EventManager;
class EventResultBubble;
class GameManager;
class GameWindowManager;
class GoalListView;
class GoalManager;
class LevelSettingsManager;
class PauseWindow;
class UIButton2022;

/// Asks over the pause window whether to leave the level, with how far its goals have come. Yes returns to the menu
/// and costs the life; no goes back to the pause.
///
///     _gameWindowManager->Show<ExitWindow>();
class ExitWindow final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void OnYesClick();
    void OnNoClick();

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideBegin() override;

private:
    void SubConstruct();

    ELevelType _levelType = ELevelType::Current;
    /// From the start of hiding, so that a second click cannot leave twice.
    bool _isHiding = false;

    // Designer settings

    UIButton2022* _yesButton = nullptr;
    UIButton2022* _noButton = nullptr;
    SceneObject* _simpleDescription = nullptr;
    SceneObject* _infinityDescription = nullptr;
    GoalListView* _goalList = nullptr;
    EventResultBubble* _eventResultBubble = nullptr;

    Inject<GameWindowManager> _levelWindowManager;
    Inject<GameManager> _gameManager;
    Inject<EventManager> _eventManager;
    Inject<GoalManager> _goalManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<EnergyManager> _energyManager;
    InjectStep _subConstruct{this, &ExitWindow::SubConstruct};
};

}  // namespace Game
