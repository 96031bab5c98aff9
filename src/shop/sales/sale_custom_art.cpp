/*
 * Checks which picture ids may serve as file names, and lists the fields of the custom art records
 * under their saved keys. A key has to keep its spelling, or values stored under the old one are
 * no longer found.
 */
#include "shop/sales/sale_custom_art.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/math/codecs.h"

namespace Game {

bool SaleCustomArt::IsPlainFileName(std::string_view id) {
    // The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 names, do not turn
    // negative and fall under the control character test.
    const auto isForbidden = [](unsigned char character) {
        return character < 0x20 || character == 0x7f || character == '/' || character == '\\' || character == ':';
    };
    // The length counts bytes, not letters: 255 pass and 256 are refused.
    return !id.empty() && id != "." && id != ".." && id.size() <= 255 && !std::ranges::any_of(id, isForbidden);
}

void RectTransformSettings::Describe(Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("w", w);
    fields("h", h);
}

void SaleCustomArt::Describe(Fields& fields) {
    // Picture is left out on purpose; after a restart it is loaded again from the path or the id.
    fields("CustomArtId", CustomArtId);
    fields("CustomArtBase64", CustomArtBase64);
}

void CustomSaleSettings::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Language", Language);
    fields("IsCustomCloseArt", IsCustomCloseArt);
    fields("WindowImage", WindowImage);
    fields("WindowImageArea", WindowImageArea);
    fields("CustomCloseImage", CustomCloseImage);
    fields("CloseArea", CloseArea);
}

void CustomPackSettings::Describe(Fields& fields) {
    fields("PremiumMarketImage", PremiumMarketImage);
    fields("BuyImage", BuyImage);
    fields("PackImage", PackImage);
    fields("PackImageArea", PackImageArea);
    fields("BuyArea", BuyArea);
    fields("TextSize", TextSize);
    fields("ActiveFaceColor", ActiveFaceColor);
    fields("ActiveOutlineColor", ActiveOutlineColor);
    fields("ActiveUnderlayColor", ActiveUnderlayColor);
    fields("InactiveFaceColor", InactiveFaceColor);
    fields("InactiveOutlineColor", InactiveOutlineColor);
    fields("InactiveUnderlayColor", InactiveUnderlayColor);
}

}  // namespace Game
