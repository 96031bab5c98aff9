/*
 * Sizes the HUD's camera to the screen, at initialization and on request, through the `CameraView`
 * on its own object.
 */
#include "map/cameras/interface_camera.h"

#include "engine/graphics/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "map/cameras/camera_aspect_ratio_calculator.h"
#include "map/cameras/camera_view.h"

namespace Game {

const ComponentType<InterfaceCamera> interfaceCameraType;

void InterfaceCamera::Initialize() {
    RecalculateOrthoSize();
}

Engine::Camera* InterfaceCamera::GetCamera() const {
    return Object().GetComponent<Engine::Camera>();
}

CameraView& InterfaceCamera::GetView() const {
    return Object().RequireComponent<CameraView>();
}

// The size is computed anew on each call, so a caller repeats it when the screen changes.
void InterfaceCamera::RecalculateOrthoSize() {
    GetView().SetOrthoSize(CameraAspectRatioCalculator::GetOrthoSize());
}

}  // namespace Game
