/*
 * Holds a finished level scene to its two rules, a home for workers and a carrier for each goal
 * tag, by searching everything below the scene's root.
 */
#include "level/authoring/level_map.h"

#include <algorithm>

#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/vocabulary/map_entity.h"
#include "map/buildings/worker_provider_building.h"

namespace Game {

void LevelMap::Describe(Fields& fields) {
    fields("GoalTags", GoalTags);
}

bool LevelMap::IsTagCarried(const std::string& tag) const {
    // Inactive objects are searched too, so one that is hidden at first still counts as a carrier.
    const std::vector<MapEntity*> entities = Object().GetRoot().GetComponentsInChildren<MapEntity>(Inactive::Include);
    return std::ranges::any_of(entities, [&](const MapEntity* entity) { return entity->ResolveGoalTag() == tag; });
}

bool LevelMap::HasWorkerHome() const {
    const auto homes = Object().GetRoot().GetComponentsInChildren<IWorkerProviderBuilding>(Inactive::Include);
    return std::ranges::any_of(homes, [](const IWorkerProviderBuilding* home) {
        return home->GetProvidedWorkerType() == EWorkerType::Worker;
    });
}

const ComponentType<LevelMap> levelMapType;

const ContentCheck<LevelMap> levelMapCheck([](const LevelMap& map) {
    if (!map.HasWorkerHome()) {
        throw FieldError("", "the level has no home that provides workers");
    }
    // The first tag without a carrier ends the check, and its index names the entry, such as
    // GoalTags[1] for the second. An empty list passes.
    for (size_t i = 0; i < map.GoalTags.size(); ++i) {
        if (!map.IsTagCarried(map.GoalTags[i])) {
            throw FieldError(Format("GoalTags[{0}]", i),
                             Format("no object carries the tag \"{0}\" that this goal counts", map.GoalTags[i]));
        }
    }
});

}  // namespace Game
