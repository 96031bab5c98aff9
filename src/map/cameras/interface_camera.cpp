#include "map/cameras/interface_camera.h"

#include "engine/graphics/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

const ComponentType<InterfaceCamera> interfaceCameraType;

Engine::Camera* InterfaceCamera::GetCamera() const {
    return Object().GetComponent<Engine::Camera>();
}

}  // namespace Game
