/*
 * Reads a sale file's loosely typed flags and text lists into plain C++ values.
 */
#include "shop/sales/sale_config_reading.h"

#include "config/remote/patch_value.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

namespace Game {

bool SaleConfigReading::Bool(const Engine::Json& value) {
    if (value.IsBool()) {
        return value.AsBool();
    }
    if (value.IsNumber()) {
        return value.AsDouble() != 0;
    }
    const std::string text = Engine::ToLower(PatchValue::Text(value));
    // Any other non-empty text counts as true, so the text "0" or "no" gives true while the number
    // 0 gives false.
    return text == "true" || (text != "false" && !text.empty());
}

std::vector<std::string> SaleConfigReading::NonEmptyTexts(const Engine::Json& value) {
    std::vector<std::string> texts;
    for (std::string& text : PatchValue::Texts(value)) {
        if (!text.empty()) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

}  // namespace Game
