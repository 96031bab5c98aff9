#include "engine/ui/canvas_state.h"

#include <algorithm>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// What the components of a class are to the state, asked once for each class. A `dynamic_cast` that fails walks all
/// of the class's bases, and the raycast of every frame and the drawing of every canvas would ask it of each component
/// of each object above, most of which are neither. The classes of a program are few, so the answers stay.
struct ClassRoles {
    bool IsCanvas = false;
    bool IsModifier = false;
};

const ClassRoles& RolesOf(const Component& component) {
    static std::unordered_map<const std::type_info*, ClassRoles> answers;
    const auto [entry, isNew] = answers.try_emplace(&typeid(component));
    if (isNew) {
        entry->second = {.IsCanvas = dynamic_cast<const Canvas*>(&component) != nullptr,
                         .IsModifier = dynamic_cast<const CanvasModifier*>(&component) != nullptr};
    }
    return entry->second;
}

/// The object's first canvas, enabled or not.
const Canvas* CanvasOf(const SceneObject& object) {
    const Canvas* found = nullptr;
    object.ForEachComponent<const Component>([&found](const Component& component) {
        if (!found && RolesOf(component).IsCanvas) {
            found = static_cast<const Canvas*>(&component);
        }
    });
    return found;
}

template <class Visit>
void ForEachEnabledModifier(const SceneObject& object, Visit&& visit) {
    object.ForEachComponent<const Component>([&visit](const Component& component) {
        if (!RolesOf(component).IsModifier) {
            return;
        }
        const auto& modifier = static_cast<const CanvasModifier&>(component);
        if (modifier.IsEnabled()) {
            visit(modifier);
        }
    });
}

/// How one object treats input at a point that comes up from beneath it.
enum class Passage {
    Through,
    /// Cut away by a clip, which an overriding canvas beneath it would have ended.
    Clipped,
    /// Turned away whatever lies beneath: hidden or not blocking.
    Refused,
};

/// Beneath an overriding canvas the clips above it no longer reach, so passing one ends `isClipping`; the modifiers of
/// its own object still clip.
Passage PassageAt(const SceneObject& object, Vector2 worldPoint, bool& isClipping) {
    Passage passage = Passage::Through;
    ForEachEnabledModifier(object, [&](const CanvasModifier& modifier) {
        CanvasState own;
        modifier.Modify(own);
        if (!own.IsShown || !own.BlocksInput) {
            passage = Passage::Refused;
        } else if (passage == Passage::Through && isClipping && own.Clip && !own.Clip->Contains(worldPoint)) {
            passage = Passage::Clipped;
        }
    });
    const Canvas* canvas = CanvasOf(object);
    if (!canvas) {
        return passage;
    }
    isClipping = isClipping && !canvas->OverrideSorting;
    return canvas->IsEnabled() ? passage : Passage::Refused;
}

}  // namespace

CanvasState CanvasState::Of(const SceneObject& object) {
    return (object.GetParent() ? Of(*object.GetParent()) : CanvasState()).Enter(object);
}

CanvasState CanvasState::Enter(const SceneObject& child) const {
    CanvasState state = *this;
    if (const Canvas* canvas = CanvasOf(child)) {
        state.IsShown = IsShown && canvas->IsEnabled();
        state.Tint = Tint * canvas->GetColor();
        if (canvas->OverrideSorting) {
            state.Clip.reset();
        }
    }
    ForEachEnabledModifier(child, [&state](const CanvasModifier& modifier) { modifier.Modify(state); });
    return state;
}

bool CanvasState::TakesInputAt(const SceneObject& object, Vector2 worldPoint,
                               std::vector<const SceneObject*>& refusing) {
    const auto known = static_cast<std::ptrdiff_t>(refusing.size());
    const auto isKnownToRefuse = [&](const SceneObject* above) {
        return std::find(refusing.begin(), refusing.begin() + known, above) != refusing.begin() + known;
    };
    bool isClipping = true;
    Passage passage = Passage::Through;
    for (const SceneObject* above = &object; above && passage == Passage::Through; above = above->GetParent()) {
        if (isKnownToRefuse(above)) {
            passage = Passage::Refused;
            break;
        }
        refusing.push_back(above);
        passage = PassageAt(*above, worldPoint, isClipping);
    }
    // The objects passed on the way to a refusal all lead to it.
    if (passage != Passage::Refused) {
        refusing.resize(known);
    }
    return passage == Passage::Through;
}

}  // namespace Engine
