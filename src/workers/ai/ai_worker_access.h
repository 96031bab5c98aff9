#pragma once

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class IAIFacade;
class IInteractableTarget;
class IWorker;

/// What several step kinds do to their worker.
namespace AIWorkerAccess {

/// The worker behind the facade; null for a facade that is no worker.
IWorker* AsWorker(IAIFacade& facade);
const IWorker* AsWorker(const IAIFacade& facade);
/// The worker's scene object; null for a facade that is no worker.
Engine::SceneObject* GetWorkerObject(IAIFacade& facade);
/// The worker's picture's position, or its scene object's when the view offers none.
Engine::Vector3 GetWorkerPosition(IAIFacade& facade);
/// Where the object stands; the origin once it is destroyed.
Engine::Vector3 GetObjectPosition(const IInteractableTarget& target);
/// Switches the worker's pick collider, when it has one.
void SetTapEnabled(IAIFacade& facade, bool enabled);
/// Turns the figure towards the point in the map plane.
void FaceTowards(IAIFacade& facade, Engine::Vector3 point);
/// Turns the figure towards the point, and plays the work of that kind.
void StartWorking(IAIFacade& facade, Engine::Vector3 point, float interactionType);
/// Shows or hides the worker's picture.
void SetVisible(IAIFacade& facade, bool visible);
/// Puts the worker at the point of the map plane, keeping its depth.
void PlaceWorker(IAIFacade& facade, Engine::Vector2 point);

}  // namespace AIWorkerAccess

}  // namespace Game
