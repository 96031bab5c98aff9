/*
 * Runs the question of leaving a level, from filling in the goals and the matching text to the
 * change of state. Opening the window stores the level type and clears the hiding flag, which both
 * buttons check before they act. Yes may take two clicks: the first can bring up the event bubble,
 * and the next one leaves. No goes through the base window's close handling.
 */
#include "ui/level/pause/exit_window.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/goals/goal_manager.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_type.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/fail/event_result_bubble.h"
#include "ui/level/fail/goal_list_view.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

const ComponentType<ExitWindow> exitWindowType;

void ExitWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("YesButton", _yesButton);
    fields("NoButton", _noButton);
    fields("SimpleDescription", _simpleDescription);
    fields("InfinityDescription", _infinityDescription);
    fields("GoalList", _goalList);
    fields("EventResultBubble", _eventResultBubble);
}

void ExitWindow::SubConstruct() {
    _levelWindowManager->RegisterWindow(*this);
}

void ExitWindow::Initialize() {
    BaseWindow::Initialize();
    _yesButton->onClick.Add(this, &ExitWindow::OnYesClick);
    _noButton->onClick.Add(this, &ExitWindow::OnNoClick);
}

void ExitWindow::Dispose() {
    BaseWindow::Dispose();
    _yesButton->onClick.Remove(this);
    _noButton->onClick.Remove(this);
}

void ExitWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // The same window can open again after it was hidden, and a flag left over from then would
    // make both buttons dead.
    _isHiding = false;
    _eventResultBubble->Hide();
    // Read now and kept, so that the check after the change to the menu goes by the type of the
    // level that the window opened on.
    _levelType = _saveManager->GetActiveStorage().GetTypeLevel();
    const bool isInfinity = _energyManager->IsInfinity();
    // Exactly one of the two descriptions is active, depending on whether the player's energy is
    // infinite.
    _simpleDescription->SetActive(!isInfinity);
    _infinityDescription->SetActive(isInfinity);
    _goalList->SetLoading(true);
    _goalList->Fill(_goalManager->GetAllGoals(), _levelSettingsManager->GetLevelSettings());
}

void ExitWindow::OnYesClick() {
    if (!IsShowing() || _isHiding) {
        return;
    }
    // A bubble that is ready but not yet showing takes this click, and the window stays open. The
    // next click finds it showing and goes on to leave.
    if (!_eventResultBubble->IsShowing() && _eventResultBubble->IsReadyToShow()) {
        _eventResultBubble->Show(true);
        return;
    }
    _levelWindowManager->Hide(*this);
    _levelWindowManager->Hide<PauseWindow>();
    // Leaving the level in play spends its life as the state changes, and the quit is reported then: the run starts
    // again only after it, so that the report names the stop and the attempt that the player left.
    _gameManager->ChangeState(GameState::Menu);
    // Only a Strike5 level loses its event progress here; leaving a level of another type,
    // Halloween included, resets nothing in this method.
    if (_levelType == ELevelType::Strike5) {
        _eventManager->ResetEventProgress(_eventManager->GetEventForType(EEventType::StrikeFive));
    }
}

void ExitWindow::OnNoClick() {
    if (IsShowing() && !_isHiding) {
        OnCloseClick();
    }
}

void ExitWindow::OnHideBegin() {
    // Raised before the base class begins to hide, so that clicks arriving from then on are
    // ignored.
    _isHiding = true;
    BaseWindow::OnHideBegin();
    _eventResultBubble->Hide();
}

}  // namespace Game
