/*
 * Queues the rectangles that were marked and works through them in the frame's layout phase or
 * whenever a flush is asked for. Each one first takes on the size of its content, unless a group
 * decides its size, and then has its own group arrange the children. Both axes are measured along
 * one path, where a length that the rectangle states goes before its content and a LayoutElement
 * adjusts the result.
 */
#include "engine/ui/layout/layout.h"

#include <utility>
#include <vector>

#include "engine/base/guarded.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

template <class T>
T* FindEnabled(const RectTransform& rect) {
    T* component = rect.Object().GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// A group's children count for more than the picture behind them.
const ILayoutElement* FindContent(const RectTransform& rect) {
    const LayoutGroup* group = FindEnabled<LayoutGroup>(rect);
    return group ? group : rect.Object().GetComponent<ILayoutElement>();
}

template <class MeasureContent>
LayoutRequest Measure(const RectTransform& rect, Axis axis, MeasureContent measureContent) {
    LayoutRequest request;
    if (const std::optional<float> length = rect.GetOwnLength(axis)) {
        // A stated length is its own minimum, so a line that runs short leaves it alone; content
        // keeps a minimum of 0 and can give way.
        request = {*length, *length};
    } else if (const ILayoutElement* content = FindContent(rect)) {
        request.Preferred = measureContent(*content);
    }
    const LayoutElement* element = FindEnabled<LayoutElement>(rect);
    return element ? element->Adjust(request, axis) : request;
}

void FitContent(RectTransform& rect) {
    if (rect.FollowsContent(Axis::Horizontal)) {
        rect.ImposeLength(Axis::Horizontal, Layout::MeasureWidth(rect).Preferred);
    }
    // The width is settled first, since the height is measured for the width that the rectangle
    // now has.
    if (rect.FollowsContent(Axis::Vertical)) {
        rect.ImposeLength(Axis::Vertical, Layout::MeasureHeight(rect, rect.GetSize().X).Preferred);
    }
}

}  // namespace

/// The rectangles that wait to be laid out.
class LayoutQueue final : public Subsystem {
public:
    LayoutQueue() { Runtime::On(FramePhase::Layout).Add(this, &LayoutQueue::Flush); }

    void Add(RectTransform& rect) {
        if (!std::exchange(rect._isQueued, true)) {
            _pending.push_back({&rect, rect.GetLifetime()});
        }
    }

    void Flush() {
        // Reading a rectangle while it is laid out asks for a flush again; the flag makes that
        // inner call return at once.
        if (_pending.empty() || std::exchange(_isFlushing, true)) {
            return;
        }
        // Laying out one rectangle may add others.
        for (size_t index = 0; index < _pending.size(); ++index) {
            if (_pending[index].Life.IsAlive()) {
                // Taken out of the entry here, because a rectangle added during the work may move
                // the entries in memory.
                RectTransform& rect = *_pending[index].Target;
                Guarded([&] { Fit(rect); });
                // Cleared between the two steps: a resize by Fit adds no second entry, as the
                // arranging follows anyway, while a change made during Arrange queues the
                // rectangle again.
                rect._isQueued = false;
                Guarded([&] { Arrange(rect); });
            }
        }
        _pending.clear();
        _isFlushing = false;
    }

private:
    struct Entry {
        RectTransform* Target;
        Lifetime Life;
    };

    static void Fit(RectTransform& rect) {
        if (!Layout::IsArranged(rect)) {
            FitContent(rect);
        }
    }

    static void Arrange(const RectTransform& rect) {
        if (LayoutGroup* group = FindEnabled<LayoutGroup>(rect)) {
            group->Arrange();
        }
    }

    std::vector<Entry> _pending;
    bool _isFlushing = false;
};

void Layout::MarkDirty(RectTransform& rect) {
    MarkResized(rect);
    // What a child asks for can change the size of its group, so the mark climbs until it reaches
    // a rectangle that no group arranges.
    if (IsArranged(rect)) {
        MarkDirty(*rect.GetParent());
    }
}

void Layout::MarkResized(RectTransform& rect) {
    Runtime::Get<LayoutQueue>().Add(rect);
}

void Layout::Flush() {
    Runtime::Get<LayoutQueue>().Flush();
}

void Layout::RebuildNow(RectTransform& rect) {
    MarkDirty(rect);
    for (RectTransform* inner : rect.Object().GetComponentsInChildren<RectTransform>()) {
        MarkResized(*inner);
    }
    // During a running flush this returns at once, and the outer loop reaches the rectangles
    // queued above.
    Flush();
}

bool Layout::IsArranged(const RectTransform& rect) {
    if (!rect.GetParent() || !FindEnabled<LayoutGroup>(*rect.GetParent())) {
        return false;
    }
    const LayoutElement* element = FindEnabled<LayoutElement>(rect);
    return !element || !element->IsIgnored();
}

LayoutRequest Layout::MeasureWidth(const RectTransform& rect) {
    return Measure(rect, Axis::Horizontal, [](const ILayoutElement& content) { return content.GetPreferredWidth(); });
}

LayoutRequest Layout::MeasureHeight(const RectTransform& rect, float width) {
    return Measure(rect, Axis::Vertical,
                   [width](const ILayoutElement& content) { return content.GetPreferredHeight(width); });
}

}  // namespace Engine
