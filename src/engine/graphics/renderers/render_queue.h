#pragma once

#include <compare>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/runtime/runtime.h"

namespace Engine {

class Camera;
class Renderer;
class SceneObject;
class SortingGroup;

/// Everything that takes part in the picture just now, and the order in which it is drawn.
class RenderQueue final : public Subsystem {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Add(const SortingGroup& group);
    void Remove(const SortingGroup& group);

    /// From the lowest depth up.
    std::vector<Camera*> GetCameras() const;
    /// In the order they came, for a search that needs no copy.
    const std::vector<Camera*>& GetCamerasUnsorted() const { return _cameras; }
    /// From the back to the front; for null, those of the overlay.
    std::vector<Renderer*> GetRenderers(const Camera* camera) const;

private:
    struct Rank {
        int Layer;
        int Order;
        float Nearness;
        std::uint64_t Serial;

        auto operator<=>(const Rank&) const = default;
    };

    struct Group {
        const SortingGroup* Component;
        std::uint64_t Serial;
    };

    const Group* FindOutermostGroup(const SceneObject& object) const;

    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::unordered_map<const SceneObject*, Group> _groups;
};

}  // namespace Engine
