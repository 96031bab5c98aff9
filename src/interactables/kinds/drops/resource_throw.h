#pragma once

#include "core/prelude.h"
#include "level/vocabulary/map_object_settings.h"

namespace Game {

/// How drop states make a collectable from an entry of their list and throw it onto the map.
namespace ResourceThrow {

/// The collectable of the entry at `start`, in the state's parent and then taken out of it, carrying the entry's
/// one stack and icon.
SceneObject& Make(DiContainer& container, const AdditionalResourceDropSettings& entry, SceneObject& state,
                  Vector3 start, bool isAdditionalResources);
/// Along the arc of a thrown collectable, from `origin` to `origin + landing`, with its apex above the middle of
/// the start and landing offsets.
void Throw(const Owner* owner, SceneObject& resource, Vector3 origin, const ResourceDropSettings& entry,
           Vector3 landing);
/// The entry's one stack.
ResourceStacks GetProvidedResources(const AdditionalResourceDropSettings& entry);

}  // namespace ResourceThrow
}  // namespace Game
