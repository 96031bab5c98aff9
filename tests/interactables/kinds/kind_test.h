#pragma once

#include <string>

#include "engine/assets/templates/template.h"
#include "interactables/framework/state_controller.h"
#include "tests/map/level_map_test.h"

namespace Game::Fakes {

/// The map's services in play on their stand-ins, and real level objects made from their templates.
class KindTest : public LevelMapTest {
protected:
    KindTest();

    /// A new instance of the template at the way point, started.
    static StateController& Spawn(const std::string& key, int wayPoint, const std::string& parameters = "{}");
    static DiContainer& ContainerOf(const StateController& object);
};

}  // namespace Game::Fakes
