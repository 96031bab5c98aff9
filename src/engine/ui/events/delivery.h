#pragma once

#include "engine/base/guarded.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Engine {

template <class Handler>
bool IsListening(const Handler* handler) {
    return dynamic_cast<const Component&>(*handler).IsRunning();
}

/// The object itself or the nearest above it that handles this kind of pointer event; null for none.
template <class Handler>
SceneObject* FindPointerTarget(SceneObject* object) {
    while (object && std::ranges::none_of(object->GetComponents<Handler>(), IsListening<Handler>)) {
        object = object->GetParent();
    }
    return object;
}

/// Tells every running handler on the object, if there is an object.
template <class Handler>
void DeliverPointerEvent(SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) {
        return;
    }
    for (Handler* handler : object->GetComponents<Handler>()) {
        if (IsListening(handler)) {
            Guarded([&] { (handler->*method)(event); });
        }
    }
}

}  // namespace Engine
