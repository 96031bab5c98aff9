/*
 * Shows a step on a map object together with the position of its goal's counter in the game play
 * panel, or a step with no target for the kinds that allow it.
 */
#include "scripting/actions/tutorial/tutorial_goal_fsm_provider.h"

#include "engine/scene/scene_object.h"
#include "level/goals/goal_target.h"
#include "level/vocabulary/map_entity.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"

namespace Game {

namespace {

const GraphActionType<TutorialGoalFSMProvider> tutorialGoalFSMProviderType;

}  // namespace

void TutorialGoalFSMProvider::OnEnter() {
    PrepareDone();
    SceneObject* target = TargetObject.Get(Variables());
    if (target && target->GetComponent<MapEntity>() && _uiGameCanvas) {
        const auto* goal = target->GetComponent<IGoalTarget>();
        // An object without a goal target does not stop the step; the panel is then asked with an
        // empty tag.
        Vector3 position = _uiGameCanvas->GetGamePlayPanel().GetItemPosition(goal ? goal->GetGoalTag() : "");
        position.Z = 0;
        ShowStep({Message(), Enum, target, Arrow, GetDone(), position, ArrowTutorial::EArrowType::DownRight});
    } else if (!target && IsWithoutTarget(Enum)) {
        // Reached only with a null target: a target without a MapEntity shows nothing, even for
        // these kinds.
        ShowStep({Message(), Enum, static_cast<SceneObject*>(nullptr), Arrow, GetDone()});
    }
}

}  // namespace Game
