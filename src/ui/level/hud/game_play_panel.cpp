/*
 * Keeps one list of pooled items, some bound to a resource and some to a goal, and fills it from
 * signals. Settings and goals may arrive by a state change or by their own signals, so both paths
 * first look for an existing item and bind it again. A new item is spawned only when its icon
 * arrives, so it is missing from the list until then. The lookups at the end search that same list
 * and have a fallback for an item that is not there.
 */
#include "ui/level/hud/game_play_panel.h"

#include <algorithm>

#include "content/icons/ui_icon_locator.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_signals.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_state_signals.h"
#include "map/resources/i_resource_manager.h"
#include "ui/level/hud/game_play_pause_panel.h"

namespace Game {

const ComponentType<GamePlayPanel> gamePlayPanelType;

void GamePlayPanel::Describe(Fields& fields) {
    fields("ResourcePanel", _resourcePanel);
    fields("GoalPanel", _goalPanel);
    fields("PausePanel", _pausePanel);
    _slide.Describe(fields);
}

void GamePlayPanel::Initialize() {
    _slide.Record(Object(), {0, 1});
    _signalBus->Subscribe(this, &GamePlayPanel::OnGameStateStartChange);
    _signalBus->Subscribe(this, &GamePlayPanel::OnLevelSettingsInitialized);
    _signalBus->Subscribe(this, &GamePlayPanel::OnGoalCreated);
    _pausePanel->Initialize();
}

void GamePlayPanel::Dispose() {
    // The pause panel is initialized and disposed by this one, so the two calls must stay paired.
    _pausePanel->Dispose();
    Clear();
}

// Runs from Dispose, from OnDestroy and on leaving a level. Emptying the list makes a repeated
// call harmless: no item is despawned twice. Subscriptions are made only in Initialize, so the
// panel hears nothing after this.
void GamePlayPanel::Clear() {
    for (GamePlayPanelItem* item : _gamePlayPanelItems) {
        _gamePlayPanelItemPool->Despawn(*item);
    }
    _gamePlayPanelItems.clear();
    _signalBus->UnsubscribeAll(this);
}

void GamePlayPanel::SetVisibility(bool isVisible, bool animated) {
    _slide.SetVisibility(this, isVisible, animated);
}

void GamePlayPanel::OnGameStateStartChange(const GameStateStartChangeSignal& signal) {
    if (signal.NewGameState == GameState::BoosterApplying) {
        // The settings may not be ready yet; the counters then come with
        // LevelSettingsInitializedSignal. If both happen, the second pass finds the items by type.
        if (_levelSettingsManager->IsInitialized()) {
            SetResources(_levelSettingsManager->GetLevelSettings());
        }
        SetGoals(_goalManager->GetCurrentGoals());
    } else if (signal.NewGameState == GameState::Menu || signal.NewGameState == GameState::LevelLoading) {
        Clear();
    }
}

void GamePlayPanel::OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal) {
    SetResources(*signal.LevelSettings);
}

void GamePlayPanel::OnGoalCreated(const GoalCreatedSignal& signal) {
    AddGoal(*signal.Goal);
}

// Binds counters that exist and requests icons for the rest: with three visible types and two
// items present, two are bound again and one icon is requested. Items whose type is not in the new
// settings stay.
void GamePlayPanel::SetResources(const LevelSettings& levelSettings) {
    for (const EResourceType resourceType : levelSettings.VisibleResourceTypes) {
        if (GamePlayPanelItem* item = GetItem(resourceType)) {
            item->SetResource(resourceType, *_resourceManager);
            continue;
        }
        // The icon may arrive after the panel is gone, so the callback holds a weak reference and
        // then does nothing.
        const Weak<GamePlayPanel> self(this);
        _uiIconLocator->GetResourceIconAsync(resourceType, [self, resourceType](Asset<Sprite> icon) {
            if (self) {
                self->SpawnResource(resourceType, std::move(icon));
            }
        });
    }
}

void GamePlayPanel::SpawnResource(EResourceType resourceType, Asset<Sprite> icon) {
    GamePlayPanelItem& item = _gamePlayPanelItemPool->Spawn(_resourcePanel, std::move(icon));
    item.SetResource(resourceType, *_resourceManager);
    // Items join the list as their icons arrive, so its order need not follow the order of the
    // settings.
    _gamePlayPanelItems.push_back(&item);
}

void GamePlayPanel::SetGoals(const std::vector<IGoal*>& goals) {
    for (IGoal* goal : goals) {
        AddGoal(*goal);
    }
}

void GamePlayPanel::AddGoal(IGoal& goal) {
    // Goals are matched by address here, while the public lookup goes by id. Two goals with equal
    // ids therefore get an item each.
    const auto sameGoal = [&goal](const GamePlayPanelItem* item) { return item->IsGoal() && item->Goal == &goal; };
    if (const auto found = std::ranges::find_if(_gamePlayPanelItems, sameGoal); found != _gamePlayPanelItems.end()) {
        (*found)->SetGoal(goal);
        return;
    }
    const Weak<GamePlayPanel> self(this);
    // The goal is held by reference, so it has to outlive the wait for its icon.
    _uiIconLocator->GetGoalIconAsync(goal, [self, &goal](Asset<Sprite> icon) {
        if (self) {
            self->SpawnGoal(goal, std::move(icon));
        }
    });
}

void GamePlayPanel::SpawnGoal(IGoal& goal, Asset<Sprite> icon) {
    GamePlayPanelItem& item = _gamePlayPanelItemPool->Spawn(_goalPanel, std::move(icon));
    item.SetGoal(goal);
    _gamePlayPanelItems.push_back(&item);
}

GamePlayPanelItem* GamePlayPanel::GetItem(EResourceType resourceType) const {
    const auto found = std::ranges::find_if(_gamePlayPanelItems, [resourceType](const GamePlayPanelItem* item) {
        return item->IsResource() && item->ResourceType == resourceType;
    });
    // Null also means that the icon is still on its way, so callers must be ready for it even for
    // a type the level shows.
    return found == _gamePlayPanelItems.end() ? nullptr : *found;
}

GamePlayPanelItem* GamePlayPanel::GetItem(std::string_view goalId) const {
    const auto found = std::ranges::find_if(_gamePlayPanelItems, [goalId](const GamePlayPanelItem* item) {
        // The goal pointer is tested before its id is read, since an item may count as a goal item
        // without holding one.
        return item->IsGoal() && item->Goal != nullptr && item->Goal->GetId() == goalId;
    });
    return found == _gamePlayPanelItems.end() ? nullptr : *found;
}

Vector3 GamePlayPanel::GetItemPosition(EResourceType resourceType) const {
    const GamePlayPanelItem* item = GetItem(resourceType);
    return item ? item->Object().GetPosition() : Object().GetPosition();
}

Vector3 GamePlayPanel::GetItemPosition(std::string_view goalId) const {
    const GamePlayPanelItem* item = GetItem(goalId);
    return item ? item->Object().GetPosition() : Object().GetPosition();
}

Asset<Sprite> GamePlayPanel::GetItemIcon(EResourceType resourceType) const {
    const GamePlayPanelItem* item = GetItem(resourceType);
    // An empty asset stands for a missing item, so the caller has to test it before use.
    return item ? item->Icon() : Asset<Sprite>();
}

Asset<Sprite> GamePlayPanel::GetItemIcon(std::string_view goalId) const {
    const GamePlayPanelItem* item = GetItem(goalId);
    return item ? item->Icon() : Asset<Sprite>();
}

}  // namespace Game
