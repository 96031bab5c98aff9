/*
 * Exposes the two sprites that TapableBar::TakeLook reads to dress the segments over an object.
 */
#include "ui/level/bars/tap_bar_look.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"

namespace Game {

void TapBarLook::Describe(Fields& fields) {
    fields("Back", Back);
    fields("Fill", Fill);
}

const ComponentType<TapBarLook> tapBarLookType;

}  // namespace Game
