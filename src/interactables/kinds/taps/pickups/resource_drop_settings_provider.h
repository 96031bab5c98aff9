#pragma once

#include "core/prelude.h"
#include "level/vocabulary/map_object_settings.h"

namespace Game {

/// An object that throws collectables: the world positions where they appear and where they land.
class IResourceDropSettingsProvider {
public:
    virtual ~IResourceDropSettingsProvider() = default;

    virtual Vector3 GetStartResourceDropSettings() const = 0;
    virtual Vector3 GetEndResourceDropSettings() const = 0;
};

/// The two points of a throw from `origin`: the apex, above the middle of the offsets by a quarter of the middle's
/// squared length, and the landing point.
std::vector<Vector3> ThrowPath(Vector3 origin, const ResourceDropSettings& settings);

}  // namespace Game
