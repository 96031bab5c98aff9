#pragma once

#include <string>
#include <string_view>

namespace Game {

/// A digest that tells repeated texts apart, such as log lines; no secret is kept with it.
class MD5 {
public:
    /// 32 upper-case hexadecimal digits of the text as ASCII, each character outside it taken as "?".
    static std::string ComputeMD5(std::string_view text);
};

}  // namespace Game
