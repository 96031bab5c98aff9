/*
 * Reads the art settings of custom sales from JSON into plain structs. The text overloads parse
 * and pass the node on, and the node overloads build a struct field by field, handing areas and
 * colours to the two small readers at the top. Those readers supply the fallback themselves, so
 * one absent area or colour leaves its neighbours as read.
 */
#include "shop/sales/custom_sale_config.h"

#include <limits>

#include "config/remote/patch_value.h"
#include "engine/data/json.h"
#include "shop/sales/sale_config_reading.h"

namespace Game {

RectTransformConfig RectTransformConfig::FromJson(const Engine::Json& node) {
    if (!node.IsObject()) {
        // NaN keeps an absent rectangle distinct from a real one at zero. It is unequal even to
        // itself, so test for it with `std::isnan`, not `==`.
        constexpr float notGiven = std::numeric_limits<float>::quiet_NaN();
        return {notGiven, notGiven, notGiven, notGiven};
    }
    const auto read = [&](std::string_view key) { return static_cast<float>(PatchValue::Number(node[key])); };
    return {read("x"), read("y"), read("w"), read("h")};
}

Engine::Color ColorConfig::FromJson(const Engine::Json& node) {
    if (!node.IsObject()) {
        return Engine::Color::Black();
    }
    // Scales file values to the engine's range: 255 becomes 1 and 51 becomes 0.2. Nothing is
    // clamped here, so 510 would give 2.
    const auto read = [&](std::string_view key) { return static_cast<float>(PatchValue::Number(node[key]) / 255); };
    return {read("r"), read("g"), read("b"), read("a")};
}

// The key for `custom_close_image` is the shorter "close_image". Designated initialisers must
// follow the declaration order, so a field moved in the header has to move here too.
CustomSaleConfig CustomSaleConfig::FromJson(const Engine::Json& node) {
    return {.name = PatchValue::Text(node["name"]),
            .language = PatchValue::Text(node["language"]),
            .window_image = PatchValue::Text(node["window_image"]),
            .window_image_area = RectTransformConfig::FromJson(node["window_image_area"]),
            .custom_close_image = PatchValue::Text(node["close_image"]),
            .close_area = RectTransformConfig::FromJson(node["close_area"]),
            .is_custom_close_art = SaleConfigReading::Bool(node["is_custom_close_art"])};
}

CustomSaleConfig CustomSaleConfig::FromJson(std::string_view text) {
    return FromJson(Engine::Json::Parse(text));
}

CustomPackConfig CustomPackConfig::FromJson(const Engine::Json& node) {
    // The six colours fall back separately: a file giving only "active_face_color" keeps it and
    // gets opaque black for the other five.
    return {.premium_market_image = PatchValue::Text(node["premium_market_image"]),
            .buy_image = PatchValue::Text(node["buy_image"]),
            .pack_image = PatchValue::Text(node["pack_image"]),
            .text_size = static_cast<float>(PatchValue::Number(node["text_size"])),
            .buy_area = RectTransformConfig::FromJson(node["buy_area"]),
            .pack_image_area = RectTransformConfig::FromJson(node["pack_image_area"]),
            .active_face_color = ColorConfig::FromJson(node["active_face_color"]),
            .active_outline_color = ColorConfig::FromJson(node["active_outline_color"]),
            .active_underlay_color = ColorConfig::FromJson(node["active_underlay_color"]),
            .inactive_face_color = ColorConfig::FromJson(node["inactive_face_color"]),
            .inactive_outline_color = ColorConfig::FromJson(node["inactive_outline_color"]),
            .inactive_underlay_color = ColorConfig::FromJson(node["inactive_underlay_color"])};
}

CustomPackConfig CustomPackConfig::FromJson(std::string_view text) {
    return FromJson(Engine::Json::Parse(text));
}

}  // namespace Game
