/*
 * Plays an enemy spawner's throw and makes the enemy that is thrown. `Throw` ties a release
 * callback to the clip, and `MakeEnemy` builds an inactive enemy that stays hidden until something
 * activates it.
 */
#include "interactables/kinds/spawn/spawn_enemy_animation.h"

#include "engine/animation/figure_player.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"

namespace Game {

void SpawnEnemyAnimation::Describe(Fields& fields) {
    fields("DropAnimationName", DropAnimationName);
    fields("IdleAnimationName", IdleAnimationName);
    fields("SpawnOnEvent", SpawnOnEvent);
}

void SpawnEnemyAnimation::Throw(Engine::FigurePlayer* figure, const Owner* owner,
                                const std::function<void()>& release) const {
    if (figure == nullptr || !figure->HasClip(DropAnimationName)) {
        release();
        return;
    }
    const Engine::TrackHandle entry = figure->Play(DropAnimationName, false);
    // Either way `release` is captured by value, since the caller's function may be gone when the
    // track reports. The event's name is not looked at, so any event on the throw clip counts as
    // the release.
    if (SpawnOnEvent) {
        entry->OnEvent.Add(owner, [release](const std::string&) { release(); });
    } else {
        entry->OnComplete.Add(owner, [release] { release(); });
    }
    if (!IdleAnimationName.empty()) {
        figure->Queue(IdleAnimationName, true);
    }
}

SceneObject& MakeEnemy(DiContainer& container, const Asset<Template>& enemy, const BaseState& spawner, Vector3 at) {
    SceneObject& made = container.Instantiate(
        enemy, {.Parent = spawner.Object().GetParent(), .Position = at, .Prepare = [](SceneObject& object) {
                    // Inactive from its making, so the enemy does not show before it is thrown.
                    object.SetActive(false);
                    if (auto* made = object.GetComponent<StateController>()) {
                        made->IsMadeInPlay = true;
                    }
                }});
    made.SetParent(nullptr);
    // With no parent the local scale is the world scale, so the enemy keeps its own size whatever
    // the scale of the spawner's parent.
    made.SetLocalScale({1, 1, 1});
    return made;
}

}  // namespace Game
