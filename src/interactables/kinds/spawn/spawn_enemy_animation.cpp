#include "interactables/kinds/spawn/spawn_enemy_animation.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"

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
    if (SpawnOnEvent) {
        entry->OnEvent.Add(owner, [release](const std::string&) { release(); });
    } else {
        entry->OnComplete.Add(owner, [release] { release(); });
    }
    if (!IdleAnimationName.empty()) {
        figure->Queue(IdleAnimationName, true);
    }
}

}  // namespace Game
