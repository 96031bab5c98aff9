/*
 * Shows a step on an object and on the HUD counter of the first resource it requires. The counter
 * is made visible before the step is shown, and the done action is wrapped so that calling it also
 * puts the counter back as it was.
 */
#include "scripting/actions/tutorial/tutorial_hint_and_resource_fsm_provider.h"

#include "engine/scene/scene_object.h"
#include "level/vocabulary/map_entity.h"
#include "map/tasks/task_target.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_panel_item.h"

namespace Game {

namespace {

const GraphActionType<TutorialHintAndResourceFSMProvider> tutorialHintAndResourceFSMProviderType;

}  // namespace

void TutorialHintAndResourceFSMProvider::OnEnter() {
    PrepareDone();
    SceneObject* target = TargetObject.Get(Variables());
    const auto* taskTarget = target ? target->GetComponent<ITaskTarget>() : nullptr;
    // The script's data can change Enum, so a kind other than Resource ends here, with nothing
    // shown and the action unfinished.
    if (Enum != TutorialWindow::EState::Resource || !target || !target->GetComponent<MapEntity>() || !taskTarget ||
        !_uiGameCanvas) {
        return;
    }
    const ResourceStacks required = taskTarget->GetRequireResourceStack();
    GamePlayPanel& panel = _uiGameCanvas->GetGamePlayPanel();
    // Only the first stack counts: for a cost of wood and then stone, this is the wood counter.
    // With no cost or no such counter, item is null and the step points at the panel itself.
    GamePlayPanelItem* item = required.empty() ? nullptr : panel.GetItem(required.front().ResourceType);
    Weak<GamePlayPanelItem> shown(item);
    // A counter that the level shows anyway stays; only one brought out for the step goes again.
    const bool wasVisible = item && item->IsVisible();
    if (item) {
        item->SetVisible(true);
    }
    // The closure works on its own copies and a weak reference, not on this, so it can still hide
    // the counter after the action is gone, and leaves it alone if the counter went first.
    std::function<void()> doneAndHide = [done = GetDone(), shown, wasVisible] {
        done();
        if (GamePlayPanelItem* alive = shown.Get(); alive && !wasVisible) {
            alive->SetVisible(false);
        }
    };
    ShowStep({Message(), TutorialWindow::EState::Resource, target, Arrow, std::move(doneAndHide),
              item ? item->Object().GetPosition() : panel.Object().GetPosition()});
}

}  // namespace Game
