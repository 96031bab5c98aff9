/*
 * Hands both icons, under their names, to the field visitor.
 */
#include "workers/icon_stack.h"

#include "engine/data/fields.h"

namespace Game {

void IconStack::Describe(Fields& fields) {
    fields("Enable", Enable);
    fields("Disable", Disable);
}

}  // namespace Game
