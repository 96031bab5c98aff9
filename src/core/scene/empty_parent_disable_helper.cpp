/*
 * Switches its own object off on enabling if none of its children is active; an object without
 * children counts as empty too.
 */
#include "core/scene/empty_parent_disable_helper.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

const ComponentType<EmptyParentDisableHelper> emptyParentDisableHelperType;

void EmptyParentDisableHelper::OnEnable() {
    const auto& children = Object().GetChildren();
    if (std::ranges::none_of(children, &SceneObject::IsActiveInHierarchy)) {
        Object().SetActive(false);
    }
}

}  // namespace Game
