/*
 * Turns a combination of hint flags into readable text by testing each enum value in turn.
 */
#include "level/feedback/ui_hint.h"

#include "engine/data/enum.h"

namespace Game {

std::string UIHint::ToText(UIHintType type) {
    std::string text;
    for (const UIHintType flag : EnumValues<UIHintType>()) {
        if (flag == UIHintType::None || !HasAnyFlag(type, flag)) {
            continue;
        }
        // Give with Down, 2049, reads "Give, Down".
        text += text.empty() ? "" : ", ";
        text += EnumName(flag);
    }
    return text.empty() ? std::string(EnumName(UIHintType::None)) : text;
}

}  // namespace Game
