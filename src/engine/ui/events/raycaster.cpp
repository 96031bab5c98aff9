#include "engine/ui/events/raycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_state.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

bool IsHit(const Graphic& graphic, Vector2 worldPoint) {
    const Rect rect = graphic.GetRectTransform().GetRect();
    const Affine& localToWorld = graphic.Object().GetLocalToWorld();
    if (localToWorld.Determinant() == 0 || !rect.Contains(localToWorld.Inverse().Apply(worldPoint))) {
        return false;
    }
    const CanvasState state = CanvasState::Of(graphic.Object());
    return state.IsShown && state.BlocksInput && (!state.Clip || state.Clip->Contains(worldPoint));
}

/// Greater for what is drawn later.
auto GetDrawOrder(const Graphic* graphic) {
    const Canvas& canvas = graphic->GetCanvas()->GetSortingCanvas();
    const Camera* camera = canvas.GetCamera();
    std::vector<int> siblingIndices;
    for (const SceneObject* object = &graphic->Object(); object != &canvas.Object(); object = object->GetParent()) {
        siblingIndices.insert(siblingIndices.begin(), object->GetSiblingIndex());
    }
    return std::tuple(camera == nullptr, camera ? camera->Depth : 0, canvas.SortingLayer, canvas.SortingOrder,
                      -canvas.Object().GetPosition().Z, canvas.GetSerial(), siblingIndices);
}

}  // namespace

std::vector<SceneObject*> Raycaster::Cast(Vector2 screenPoint) const {
    Layout::Flush();
    std::vector<Graphic*> hits;
    const Canvas* canvas = nullptr;
    Vector2 worldPoint;
    for (Graphic* graphic : _graphics) {
        if (!graphic->TakesTaps || !graphic->GetCanvas()) {
            continue;
        }
        if (canvas != graphic->GetCanvas()) {
            canvas = graphic->GetCanvas();
            worldPoint = canvas->GetWorldToScreen().Inverse().Apply(screenPoint);
        }
        if (IsHit(*graphic, worldPoint)) {
            hits.push_back(graphic);
        }
    }
    std::ranges::stable_sort(hits, std::greater(), GetDrawOrder);

    std::vector<SceneObject*> objects;
    for (const Graphic* graphic : hits) {
        objects.push_back(&graphic->Object());
    }
    return objects;
}

}  // namespace Engine
