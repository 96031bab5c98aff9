/*
 * Plays the throw on a separate figure object while the spawner's own figure is hidden.
 * `ThrowEnemy` swaps the two, runs the shared throw logic on the second figure and swaps them back
 * as the enemy is released.
 */
#include "interactables/kinds/spawn/spawn_enemy_with_custom_component_state.h"

#include "engine/animation/figure_renderer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void SpawnEnemyWithCustomComponentState::Describe(Fields& fields) {
    SpawnEnemyState::Describe(fields);
    fields("_customSpawnAnimation", _customSpawnAnimation);
    fields("_customSpawnAnimationName", _customSpawnAnimationName);
}

void SpawnEnemyWithCustomComponentState::ThrowEnemy(SceneObject& enemy) {
    ShowThrowFigure(true);
    auto* figure = _customSpawnAnimation != nullptr ? _customSpawnAnimation->GetComponent<FigureRenderer>() : nullptr;
    // The empty idle name keeps `Throw` from queueing a loop on the second figure, which is hidden
    // again after the release.
    const SpawnEnemyAnimation throwing{.DropAnimationName = _customSpawnAnimationName,
                                       .IdleAnimationName = "",
                                       .SpawnOnEvent = AnimationName.SpawnOnEvent};
    if (figure != nullptr) {
        // A time scale left at 0 would hold the clip still, and the release would not come.
        figure->TimeScale = 1;
    }
    Weak<SceneObject> thrown = &enemy;
    // With no second figure, or one that lacks the clip, this callback runs inside `Throw`, so the
    // own figure is shown again before this method returns.
    throwing.Throw(figure, this, [this, thrown] {
        ShowThrowFigure(false);
        if (SceneObject* object = thrown.Get()) {
            Release(*object);
        }
    });
    // The idle loop belongs to the spawner's own figure, so that it is idling when it is seen
    // again.
    if (Engine::FigurePlayer* own = GetAnimator(); own != nullptr && own->HasClip(AnimationName.IdleAnimationName)) {
        own->Queue(AnimationName.IdleAnimationName, true);
    }
}

void SpawnEnemyWithCustomComponentState::ShowThrowFigure(bool show) {
    if (Engine::FigurePlayer* own = GetAnimator()) {
        own->Object().SetActive(!show);
    }
    if (_customSpawnAnimation != nullptr) {
        _customSpawnAnimation->SetActive(show);
    }
}

const ComponentType<SpawnEnemyWithCustomComponentState> spawnEnemyWithCustomComponentStateType;

}  // namespace Game
