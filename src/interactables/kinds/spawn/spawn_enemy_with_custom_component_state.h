#pragma once

#include "interactables/kinds/spawn/spawn_enemy_state.h"

namespace Game {

/// An enemy spawner whose throw is played by a second figure of the object, such as a cannon's barrel apart from the
/// cannon at rest: for the throw the spawner's own figure hides and the second one shows, until the enemy leaves.
class SpawnEnemyWithCustomComponentState : public SpawnEnemyState {
public:
    void Describe(Fields& fields) override;

protected:
    /// Unlike the plain spawner's, a throw leaves the release flag as it was: once one enemy has left, a worker's
    /// finish no longer finishes an enemy still waiting to be thrown.
    void ThrowEnemy(SceneObject& enemy) override;

private:
    void ShowThrowFigure(bool show);

    /// The object of the second figure.
    SceneObject* _customSpawnAnimation = nullptr;
    std::string _customSpawnAnimationName;
};

}  // namespace Game
