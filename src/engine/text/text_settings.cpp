/*
 * Hands each setting and style value to `Fields` under a fixed name. Data refers to the values by
 * these names, so changing one here cuts it off from data already written.
 */
#include "engine/text/text_settings.h"

#include "engine/math/codecs.h"

namespace Engine {

void TextSettings::Describe(Fields& fields) {
    fields("FontSize", FontSize);
    fields("AutoSize", AutoSize);
    fields("FontSizeMin", FontSizeMin);
    fields("FontSizeMax", FontSizeMax);
    fields("Align", Align);
    fields("Wrap", Wrap);
    fields("LineSpacing", LineSpacing);
}

void TextStyle::Describe(Fields& fields) {
    fields("FaceColor", FaceColor);
    fields("OutlineColor", OutlineColor);
    fields("OutlineWidth", OutlineWidth);
    fields("ShadowColor", ShadowColor);
    fields("ShadowOffset", ShadowOffset);
}

}  // namespace Engine
