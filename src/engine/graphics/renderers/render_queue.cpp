/*
 * Holds the enabled renderers, cameras and sorting groups, and sorts them afresh on each request.
 * GetRenderers gives each visible renderer two ranks, that of its outermost group and its own, and
 * compares them in that order. The stored order of the renderers doesn't matter, since serials
 * settle ties.
 */
#include "engine/graphics/renderers/render_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/renderers/sorting_group.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void RenderQueue::Add(Renderer& renderer) {
    renderer._queueIndex = _renderers.size();
    _renderers.push_back(&renderer);
}

// Fills the gap with the last renderer instead of shifting the rest: removing A from A, B, C
// leaves C, B, with C's index now 0. The check makes removing a renderer that isn't queued do
// nothing.
void RenderQueue::Remove(Renderer& renderer) {
    const size_t index = renderer._queueIndex;
    if (index < _renderers.size() && _renderers[index] == &renderer) {
        _renderers[index] = _renderers.back();
        _renderers[index]->_queueIndex = index;
        _renderers.pop_back();
    }
}

void RenderQueue::Add(const SortingGroup& group) {
    // Shares the renderers' counter, so a group never ties with a lone renderer, which could
    // otherwise slip in between its members. Enabling a group again gives it a later serial.
    _groups[&group.Object()] = {&group, Renderer::_madeCount++};
}

void RenderQueue::Remove(const SortingGroup& group) {
    _groups.erase(&group.Object());
}

std::vector<Camera*> RenderQueue::GetCameras() const {
    std::vector<Camera*> cameras = _cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

std::vector<Renderer*> RenderQueue::GetRenderers(const Camera* camera) const {
    struct Entry {
        Rank Outer;
        Rank Own;
        Renderer* Drawn;
    };
    const auto rankOf = [](const auto& sorted, std::uint64_t serial) {
        // Z is negated so that the farthest sorts first: Z 10 gives -10, ahead of Z 2 with -2.
        return Rank{sorted.SortingLayer, sorted.SortingOrder, -sorted.Object().GetPosition().Z, serial};
    };

    std::vector<Entry> entries;
    for (Renderer* renderer : _renderers) {
        if (renderer->IsSeenBy(camera)) {
            const Rank own = rankOf(*renderer, renderer->_serial);
            const Group* group = FindOutermostGroup(renderer->Object());
            entries.push_back({group ? rankOf(*group->Component, group->Serial) : own, own, renderer});
        }
    }
    std::ranges::stable_sort(entries, [](const Entry& first, const Entry& second) {
        // In a group of order 5, members of order 9 and 1 both have 5 as their outer order: 1 is
        // drawn, then 9, then a lone renderer of order 6.
        return std::tie(first.Outer, first.Own) < std::tie(second.Outer, second.Own);
    });

    std::vector<Renderer*> renderers(entries.size());
    std::ranges::transform(entries, renderers.begin(), &Entry::Drawn);
    return renderers;
}

const RenderQueue::Group* RenderQueue::FindOutermostGroup(const SceneObject& object) const {
    const Group* outermost = nullptr;
    for (const SceneObject* above = &object; above && !_groups.empty(); above = above->GetParent()) {
        if (const auto found = _groups.find(above); found != _groups.end()) {
            // Goes on up to the root, so a higher group replaces a nearer one.
            outermost = &found->second;
        }
    }
    return outermost;
}

}  // namespace Engine
