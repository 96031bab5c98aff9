#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/templates/template.h"
#include "interactables/framework/state_controller.h"
#include "level/vocabulary/resource_type.h"
#include "tests/map/level_map_test.h"

namespace Game::Fakes {

/// The map's services in play on their stand-ins, and real level objects made from their templates.
class MapKindTest : public LevelMapTest {
protected:
    MapKindTest();

    /// A new instance of the template at the way point; `prepare` changes it before it is injected.
    static StateController& Spawn(const std::string& key, int wayPoint,
                                  const std::function<void(SceneObject&)>& prepare = {});
    /// The first component of that type in the object, inactive ones included.
    template <class T>
    static T& Find(const StateController& object) {
        return *object.Object().GetComponentInChildren<T>(Inactive::Include);
    }
    static DiContainer& ContainerOf(const StateController& object);
    /// The collectables lying on the map, by the kind that each carries.
    static std::vector<EResourceType> Lying();
};

}  // namespace Game::Fakes
