#pragma once

#include <map>

#include "save/codecs/codec_group.h"

namespace Game {

/// The table of a container of the oldest layout, whose values knew their types.
struct LegacyTable {
    struct Value {
        SaveValueKind Kind = SaveValueKind::Text;
        /// In the form of the current layout.
        std::optional<std::string> Text;
    };

    std::map<std::string, Value, std::less<>> Values;
};

}  // namespace Game
