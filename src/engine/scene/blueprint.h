#pragma once

#include <concepts>
#include <functional>

namespace Engine {

class SceneObject;

/// Something that can build a tree of scene objects, such as a template or a scene asset.
class Blueprint {
public:
    virtual ~Blueprint() = default;

    /// Makes the root with `SceneObject::CreateDormant` and fills it. The caller injects and wakes the tree.
    virtual SceneObject& Build(SceneObject* parent) const = 0;
};

/// Keeps a blueprint for later. An `Asset<Template>` converts to it, and so does a function shaped like `Build`.
class BlueprintHandle {
public:
    template <class Handle>
        requires requires(const Handle& handle) { (*handle).Build(nullptr); }
    BlueprintHandle(Handle handle)
        : _build(
              [handle = std::move(handle)](SceneObject* parent) -> SceneObject& { return (*handle).Build(parent); }) {}

    template <std::invocable<SceneObject*> Function>
    BlueprintHandle(Function build) : _build(std::move(build)) {}

    SceneObject& Build(SceneObject* parent) const { return _build(parent); }

private:
    std::function<SceneObject&(SceneObject*)> _build;
};

}  // namespace Engine
