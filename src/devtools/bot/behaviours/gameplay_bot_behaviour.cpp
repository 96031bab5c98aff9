#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"

#include <algorithm>
#include <cmath>

#include "devtools/bot/bot_actions.h"
#include "devtools/bot/bot_signals.h"
#include "devtools/bot/bot_system.h"
#include "devtools/bot/selection/producer_recall.h"
#include "devtools/bot/selection/standard_bot_object_action_performer.h"
#include "devtools/bot/selection/standard_bot_object_selector.h"
#include "engine/application/frame_meter.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "interactables/framework/interactable_target.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "save/save_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/bonus/bonus_panel_item.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/fail/fail_window.h"
#include "ui/level/offer/bonus_booster_window.h"
#include "ui/level/tutorial/text_content.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

void GameplayBotBehaviour::Construct() {
    _botObjectFilters = _filters.Get();
    std::ranges::stable_sort(_botObjectFilters, std::greater{}, &IBotObjectFilter::GetPriority);
    _signalBus->Subscribe(this, &GameplayBotBehaviour::OnGameStateChanged);
}

void GameplayBotBehaviour::Dispose() {
    _signalBus->Unsubscribe(this, &GameplayBotBehaviour::OnGameStateChanged);
}

void GameplayBotBehaviour::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Each try of a level starts here, with its own offer of extra time.
    if (signal.NewGameState == GameState::PreGameplay) {
        _isExtraTimeTaken = false;
    }
}

void GameplayBotBehaviour::Step() {
    // A scale that someone else set stays.
    if (std::abs(Time::GetScale() - 1) < 0.1f) {
        Time::SetScale(BotSystem::GameTimeScale);
    }
    DiContainer* level = BotActions::FindLevelContainer();
    GameWindowManager* levelWindows = _gameWindowManagerMirror->GetManager();
    if (level == nullptr || levelWindows == nullptr || AnswerWindows(*level, *levelWindows) ||
        ProducerRecall::TryCallOut(*level)) {
        return;
    }
    if (IInteractableTarget* target = ChooseTarget(*level)) {
        _actionPerformer->PerformAction(*level, *target);
    }
}

IInteractableTarget* GameplayBotBehaviour::ChooseTarget(DiContainer& level) {
    // A player's eye picks the tap; the game's logic begins with the tap itself.
    const Engine::FrameMeter::StandInSpan choosing;
    return _selector->Select(level, CollectTargets(level));
}

std::vector<IInteractableTarget*> GameplayBotBehaviour::CollectTargets(DiContainer& level) {
    std::vector<IInteractableTarget*> targets;
    for (IInteractableTarget* target : level.Resolve<IInteractableManager>().GetInteractableTargets()) {
        const SceneObject* object = target->GetSceneObject();
        if (object != nullptr && object->IsActiveInHierarchy()) {
            targets.push_back(target);
        }
    }
    for (IBotObjectFilter* filter : _botObjectFilters) {
        targets = filter->Filter(level, targets);
    }
    return targets;
}

bool GameplayBotBehaviour::AnswerWindows(DiContainer& level, GameWindowManager& levelWindows) {
    if (auto* bubble = BotActions::FindShowing<ComicsBubbleWindow>(&levelWindows)) {
        bubble->OnNextClick();
        return true;
    }
    // A notice, such as a save that the device did not keep, holds the level still until it is read.
    if (auto* dialog = BotActions::FindShowing<GenericDialogWindow>(_windowManager.Get())) {
        _windowManager->Hide(*dialog);
        return true;
    }
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const bool isFailedBefore = storage.GetFailLevelCount(storage.GetCurrentLevel(), ELevelType::Current) > 0;
    if (auto* offer = BotActions::FindShowing<BonusBoosterWindow>(_windowManager.Get())) {
        if (isFailedBefore) {
            offer->OnBotClick();
        } else {
            static_cast<BaseWindow*>(offer)->OnCloseClick();
        }
        return true;
    }
    if (auto* briefing = BotActions::FindShowing<BriefingWindow>(_windowManager.Get())) {
        briefing->OnStartClick();
        return true;
    }
    if (auto* fail = BotActions::FindShowing<FailWindow>(&levelWindows)) {
        AnswerFailWindow(*fail);
        return true;
    }
    if (auto* tutorial = BotActions::FindShowing<TutorialWindow>(&levelWindows)) {
        PlayTutorialStep(level, *tutorial);
        return true;
    }
    return UseReadyBonus(level);
}

void GameplayBotBehaviour::AnswerFailWindow(FailWindow& fail) {
    if (_isExtraTimeTaken && !_botSystem->IsPatient()) {
        // Declined: the level is lost, and the loss screen leads back to the menu.
        fail.OnCloseClick();
        return;
    }
    const float seconds = fail.GetExtraTime();
    fail.OnBotPromoClick();
    _isExtraTimeTaken = true;
    _signalBus->Fire(BotExtraTimeSignal{.Seconds = seconds});
}

void GameplayBotBehaviour::PlayTutorialStep(DiContainer& level, TutorialWindow& tutorial) {
    // While pages of its text wait, a touch turns the page and the map takes no taps.
    if (TextContent* text = tutorial.GetTextContent(); text && text->IsBlocked()) {
        text->TryNextText();
        return;
    }
    for (SceneObject* target : {tutorial.CurrentGo(), tutorial.CurrentSecondGo()}) {
        if (target != nullptr) {
            BotActions::Tap(*_signalBus, *target);
        }
    }
    if (tutorial.State() == TutorialWindow::EState::Bonus) {
        auto* panel = level.TryResolve<BonusPanel>();
        for (const std::shared_ptr<IBonus>& bonus : _bonusManager->GetBonuses()) {
            if (bonus->BalanceSettings().UnlockLevel == GetPlayedLevel()) {
                if (BonusPanelItem* item = panel ? panel->GetItem(bonus->Settings().Type) : nullptr) {
                    BotActions::ClickOnInterface(item->PressTarget());
                }
                break;
            }
        }
    }
    // Steps that close on any touch take this one.
    BotActions::TapOnNothing(*_signalBus);
}

bool GameplayBotBehaviour::UseReadyBonus(DiContainer& level) {
    auto* panel = level.TryResolve<BonusPanel>();
    if (panel == nullptr) {
        return false;
    }
    // The slots stand in the bonus service's order, one for each bonus that the level offers; asking the panel for a
    // bonus that it has no slot for would only tell the log so at every step.
    for (BonusPanelItem* item : panel->Items()) {
        // A ready slot starts its bonus; a running, empty or locked one would not. A bonus that refuses for now (the
        // acceleration with no worker at work) stays ready, and the bot plays on rather than click it forever.
        if (item->GetState() == BonusPanelItemState::Ready && item->Visible() && item->Interactable()) {
            BotActions::ClickOnInterface(item->PressTarget());
            return item->GetState() != BonusPanelItemState::Ready;
        }
    }
    return false;
}

int GameplayBotBehaviour::GetPlayedLevel() const {
    const ISaveStorage& storage = _saveManager->GetActiveStorage();
    return storage.GetCurrentLevel() - static_cast<int>(storage.GetTypeLevel());
}

}  // namespace Game
