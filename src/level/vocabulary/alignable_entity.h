#pragma once

#include "level/vocabulary/level_enums.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// Something drawn in depth order on the map: every level object and worker. Lower on the map is drawn in front, and
/// the virtual layer breaks ties between things at one height.
class IAlignableEntity {
public:
    virtual ~IAlignableEntity() = default;

    /// The object whose position sets its depth.
    virtual Engine::SceneObject& GetTransform() = 0;
    virtual EVirtualLayer GetVirtualSortingLayer() const = 0;
    /// It never moves, so it is aligned once when it registers and never looked at again.
    virtual bool IsStatic() const = 0;
};

}  // namespace Game
