#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier, all zeros by default. The game gets new ones from `Random::NewGuid`.
class Guid {
public:
    Guid() = default;

    /// A version 4 identifier: six of the bits are overwritten to say so.
    static Guid FromRandomBits(uint64_t high, uint64_t low);
    /// With or without hyphens and braces, in either case.
    static std::optional<Guid> TryParse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// Lower-case digits in groups of 8-4-4-4-12; the style "N" leaves the hyphens out.
    std::string ToString(std::string_view style = {}) const;

    auto operator<=>(const Guid&) const = default;

private:
    uint64_t _high = 0;
    uint64_t _low = 0;
};

}  // namespace Engine
