#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace Engine {
class Json;
}

namespace Game {

/// A rectangle of a sale file, {"x", "y", "w", "h"} in the window's layout units; all NaN when it is absent.
struct RectTransformConfig {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    static RectTransformConfig FromJson(const Engine::Json& node);
};

/// A colour of a sale file, {"r", "g", "b", "a"} from 0 to 255; opaque black when it is absent.
struct ColorConfig {
    static Engine::Color FromJson(const Engine::Json& node);
};

/// The window art of a custom sale: "custom_sale_config".
struct CustomSaleConfig {
    std::string name;
    /// The game's language must have this code for the sale to start.
    std::string language;
    std::string window_image;
    RectTransformConfig window_image_area;
    std::string custom_close_image;
    RectTransformConfig close_area;
    /// From "is_custom_close_art": the window shows "close_image" at "close_area" and waits for that picture.
    bool is_custom_close_art = false;

    static CustomSaleConfig FromJson(const Engine::Json& node);
    static CustomSaleConfig FromJson(std::string_view text);
};

/// The art of one product of a custom sale: "custom_pack_config".
struct CustomPackConfig {
    std::string premium_market_image;
    std::string buy_image;
    std::string pack_image;
    float text_size = 0;
    RectTransformConfig buy_area;
    RectTransformConfig pack_image_area;
    Engine::Color active_face_color = Engine::Color::Black();
    Engine::Color active_outline_color = Engine::Color::Black();
    Engine::Color active_underlay_color = Engine::Color::Black();
    Engine::Color inactive_face_color = Engine::Color::Black();
    Engine::Color inactive_outline_color = Engine::Color::Black();
    Engine::Color inactive_underlay_color = Engine::Color::Black();

    static CustomPackConfig FromJson(const Engine::Json& node);
    static CustomPackConfig FromJson(std::string_view text);
};

}  // namespace Game
