#pragma once

#include <limits>
#include <memory>
#include <string>

#include "core/prelude.h"
#include "engine/math/color.h"

namespace Game {

/// Where a custom sale places a picture, in the window's layout units. Each value is NaN when the sale file gives no
/// rectangle: the window then keeps its template's place and size.
struct RectTransformSettings {
    static constexpr float NotGiven = std::numeric_limits<float>::quiet_NaN();

    float x = NotGiven;
    float y = NotGiven;
    float w = NotGiven;
    float h = NotGiven;

    bool IsGiven() const { return x == x && y == y && w == w && h == h; }
    void Describe(Fields& fields);
};

/// One downloaded picture of a custom sale. The id is the file's name on the content network and in the device's
/// cache; only plain file names are accepted, so that no id reaches a file outside the cache.
struct SaleCustomArt {
    /// The folder of the data folder that holds the cached pictures and nothing else.
    static constexpr std::string_view CacheFolder = "sale_art";

    std::string CustomArtId;
    /// The full path of the cached copy; empty until the picture has been cached. Despite the name it holds a path,
    /// which is what earlier saves hold under it.
    std::string CustomArtBase64;
    /// Held in this run only, never saved.
    Asset<Sprite> Picture;

    bool IsLoaded() const { return Picture != nullptr; }
    /// A name that can stand for a file of its own: no folders, no "." or "..", no drive or control characters.
    static bool IsPlainFileName(std::string_view id);

    void Describe(Fields& fields);
};

/// The window art of a custom sale.
struct CustomSaleSettings {
    std::string Name;
    std::string Language;
    bool IsCustomCloseArt = false;
    std::shared_ptr<SaleCustomArt> WindowImage;
    RectTransformSettings WindowImageArea;
    std::shared_ptr<SaleCustomArt> CustomCloseImage;
    RectTransformSettings CloseArea;

    void Describe(Fields& fields);
};

/// The art of one product of a custom sale: its pictures in the sale window and in the shop, and its text colours.
struct CustomPackSettings {
    std::shared_ptr<SaleCustomArt> PremiumMarketImage;
    std::shared_ptr<SaleCustomArt> BuyImage;
    std::shared_ptr<SaleCustomArt> PackImage;
    RectTransformSettings PackImageArea;
    RectTransformSettings BuyArea;
    float TextSize = 0;
    Color ActiveFaceColor = Color::Black();
    Color ActiveOutlineColor = Color::Black();
    Color ActiveUnderlayColor = Color::Black();
    Color InactiveFaceColor = Color::Black();
    Color InactiveOutlineColor = Color::Black();
    Color InactiveUnderlayColor = Color::Black();

    void Describe(Fields& fields);
};

/// A custom sale's picture was downloaded and cached, or the active sale's pictures were asked for at start-up.
struct SaleCustomArtUpdated {};

}  // namespace Game
