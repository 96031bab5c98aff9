/*
 * Binds the three pointers of a slot to the names that the data uses for them.
 */
#include "ui/framework/widgets/tabs/item_slot_settings.h"

#include "engine/data/fields.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"

namespace Game {

void ItemSlotSettings::Describe(Fields& fields) {
    fields("Icon", Icon);
    fields("Slot", Slot);
    fields("Text", Text);
}

}  // namespace Game
