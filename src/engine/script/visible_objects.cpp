/*
 * Finds the objects on the screen, names each by its path, and looks them up by such a path or the
 * end of one. Candidates are first picked by activity and name, then measured by a probe made for
 * that call, so results describe the current moment. When several objects match, one that can be
 * tapped is preferred over the first in the tree.
 */
#include "engine/script/visible_objects.h"

#include <algorithm>
#include <span>

#include "engine/data/strings.h"
#include "engine/scene/scenes.h"
#include "engine/script/screen_probe.h"

namespace Engine {

namespace {

/// Inactive siblings count too, so that a number does not change when one of them is hidden.
int GetNumberAmongNamesakes(const SceneObject& object) {
    const std::vector<SceneObject*> siblings =
        object.GetParent() ? object.GetParent()->GetChildren() : Scenes::GetRoots();
    const auto isNamesake = [&](const SceneObject* sibling) { return sibling->GetName() == object.GetName(); };
    // Counts the namesakes ahead of the object: among A, B, A the second A gets 2.
    return 1 + static_cast<int>(std::count_if(siblings.begin(), std::ranges::find(siblings, &object), isNamesake));
}

std::string GetNumberedName(const SceneObject& object) {
    return Format("{0}[{1}]", object.GetName(), GetNumberAmongNamesakes(object));
}

std::string GetNumberedPath(const SceneObject* object) {
    if (!object) {
        return {};
    }
    // The first namesake goes without a number, as in `/Menu/Play`; the second is `/Menu/Play[2]`.
    const std::string name = GetNumberAmongNamesakes(*object) == 1 ? object->GetName() : GetNumberedName(*object);
    return GetNumberedPath(object->GetParent()) + '/' + name;
}

/// An empty first name stands for what is above the roots.
bool PathEndsIn(const SceneObject* object, std::span<const std::string> names) {
    if (names.empty()) {
        return true;
    }
    // Names are matched from the object upwards, so `Menu/Play` fits at any depth, but
    // `/Menu/Play` needs Menu to be a root.
    const std::string& name = names.back();
    if (!object) {
        return names.size() == 1 && name.empty();
    }
    // A bare name fits every namesake, a numbered one just its own. The prefix test comes first,
    // as it spares counting siblings.
    const bool isNamed =
        name.starts_with(object->GetName()) && (name == object->GetName() || name == GetNumberedName(*object));
    return isNamed && PathEndsIn(object->GetParent(), names.first(names.size() - 1));
}

std::vector<VisibleObject> CollectVisible(const std::vector<SceneObject*>& roots, std::span<const std::string> tail) {
    std::vector<SceneObject*> candidates;
    for (SceneObject* root : roots) {
        root->ForEachInTree([&](SceneObject& object) {
            if (object.IsActiveInHierarchy() && PathEndsIn(&object, tail)) {
                candidates.push_back(&object);
            }
        });
    }
    const ScreenProbe probe;
    std::vector<VisibleObject> visible;
    for (SceneObject* object : candidates) {
        if (const std::optional<Rect> area = probe.GetArea(*object)) {
            visible.push_back({object, GetNumberedPath(object), *area, ScreenProbe::GetText(*object),
                               probe.FindTapPoint(*object, *area)});
        }
    }
    return visible;
}

std::optional<VisibleObject> PreferTappable(const std::vector<VisibleObject>& objects) {
    if (objects.empty()) {
        return std::nullopt;
    }
    const auto tappable = std::ranges::find_if(objects, [](const auto& one) { return one.TapPoint.has_value(); });
    return tappable == objects.end() ? objects.front() : *tappable;
}

}  // namespace

std::vector<VisibleObject> VisibleObjects::List() {
    return CollectVisible(Scenes::GetRoots(), {});
}

std::optional<VisibleObject> VisibleObjects::Find(std::string_view path) {
    return PreferTappable(CollectVisible(Scenes::GetRoots(), Split(path, '/')));
}

Vector2 VisibleObjects::GetTapPoint(const VisibleObject& target) {
    // A group that takes no taps itself yields the point of a tappable object beneath it; failing
    // that, the middle of its area.
    return PreferTappable(CollectVisible({target.Object}, {})).value_or(target).TapPoint.value_or(target.Area.Center());
}

}  // namespace Engine
