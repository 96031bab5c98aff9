#pragma once

#include "workers/dinosaur/dinosaur_controller.h"

namespace Game {

/// A worker of the designer's own kind that runs the standard task pipeline and walks home as a dinosaur does: after
/// the delay, straight to its place, and in.
class CustomWorkerController final : public DinosaurController {
public:
    /// Where it goes home to in place of its place at home, when set.
    Engine::SceneObject* CustomHomePosition = nullptr;

protected:
    Engine::Vector3 GetWalkHomeTarget() const override;
};

}  // namespace Game
