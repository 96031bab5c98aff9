#pragma once

#include <string>
#include <string_view>

namespace Torvane {

/// The maker's ad packages name their build resources by paths such as "TorvaneAdCommon/AdWindow"; the game keeps
/// them among its assets under "ads/", beside its own.
inline std::string AdResourceKey(std::string_view path) {
    return "ads/" + std::string(path);
}

}  // namespace Torvane
