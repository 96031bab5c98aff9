/*
 * Keeps a component in the RenderQueue from OnEnable to OnDisable, and answers what the queue and
 * its users ask: its bounds in the world and which cameras see it.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/material_codec.h"
#include "engine/graphics/renderers/render_queue.h"
#include "engine/math/codecs.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    fields("Color", _color);
    fields("Material", Material);
    fields("SortingLayer", SortingLayer);
    fields("SortingOrder", SortingOrder);
}

void Renderer::OnEnable() {
    Runtime::Get<RenderQueue>().Add(*this);
}

void Renderer::OnDisable() {
    Runtime::Get<RenderQueue>().Remove(*this);
}

Rect Renderer::GetBounds() const {
    return Object().GetLocalToWorld().BoundsOf(GetLocalBounds());
}

// Null, the overlay, gives false, so a renderer appears there only by overriding this.
bool Renderer::IsSeenBy(const Camera* camera) const {
    return camera && camera->ShowsLayer(Object().GetLayer());
}

}  // namespace Engine
