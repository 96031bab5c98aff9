/*
 * Lists the component with the RenderQueue while it is enabled; the queue reads its layer, order
 * and Z at each sort, so changing them needs no new Add.
 */
#include "engine/graphics/renderers/sorting_group.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/render_queue.h"
#include "engine/scene/component_type.h"

namespace Engine {
namespace {

const ComponentType<SortingGroup> sortingGroupType;

}  // namespace

void SortingGroup::Describe(Fields& fields) {
    fields("SortingLayer", SortingLayer);
    fields("SortingOrder", SortingOrder);
}

void SortingGroup::OnEnable() {
    Runtime::Get<RenderQueue>().Add(*this);
}

void SortingGroup::OnDisable() {
    Runtime::Get<RenderQueue>().Remove(*this);
}

}  // namespace Engine
