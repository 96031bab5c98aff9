#pragma once

#include "workers/citizens/citizen_playing_handler.h"

namespace Game {

/// Sends a flooded citizen on its route once the way to the main crew's home opens. A way that shuts later changes
/// nothing: the route's own waits hold it where they must.
class FloodedPlayingHandler final : public CitizenPlayingHandler {
protected:
    Engine::SceneObject* GetStartObject() const override { return MainHome(); }
    void OnWayClosed() override {}
};

}  // namespace Game
