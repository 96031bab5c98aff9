#pragma once

#include <string>
#include <string_view>

#include "engine/data/strings.h"

namespace Tvn {

class CollectionFormat {
public:
    /// "Saves (2):\na\nb" for a log.
    template <class Items>
    static std::string Write(std::string_view prefix, const Items& items, std::string_view separator) {
        return Engine::Format("{0} ({1}):\n{2}", prefix, std::size(items), Engine::Join(items, separator));
    }
};

}  // namespace Tvn
