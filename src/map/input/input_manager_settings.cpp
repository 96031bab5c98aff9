/*
 * Names the data fields from which the pick radii and the two cursors are described.
 */
#include "map/input/input_manager_settings.h"

#include "engine/data/fields.h"

namespace Game {

void InputManagerSettings::Describe(Fields& fields) {
    fields("RaycastRadius", RaycastRadius);
    fields("RaycastDropRadius", RaycastDropRadius);
    fields("SimpleCursor", SimpleCursor);
    fields("TapCursor", TapCursor);
}

}  // namespace Game
