#pragma once

#include "core/prelude.h"

namespace Game {

/// The bake's account of a level scene, which it holds the scene to once every object is in place: a level has a
/// home that provides workers, and each goal tag is carried by some object of the map. At play it does nothing.
class LevelMap final : public Component {
public:
    /// The tags that the level's goals point at, in the order of the goals.
    std::vector<std::string> GoalTags;

    void Describe(Fields& fields) override;

    /// Whether an object of the map carries the tag, as a goal resolves it.
    bool IsTagCarried(const std::string& tag) const;
    bool HasWorkerHome() const;
};

}  // namespace Game
