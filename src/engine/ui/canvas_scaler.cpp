/*
 * Works out how many pixels one UI unit covers.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"

namespace Engine {

const ComponentType<CanvasScaler> canvasScalerType;

float CanvasScaler::GetScaleFor(Vector2 pixels) const {
    // With the default reference, 1920 by 1200 gives min(1.5, 1.67) = 1.5.
    return std::min(pixels.X / ReferenceResolution.X, pixels.Y / ReferenceResolution.Y);
}

void CanvasScaler::Describe(Fields& fields) {
    fields("ReferenceResolution", ReferenceResolution);
}

}  // namespace Engine
