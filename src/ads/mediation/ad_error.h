#pragma once

#include <string>
#include <utility>

namespace Torvane {

/// Why an ad back end had no ad to show.
struct AdError {
    AdError(std::string code, std::string description) : Code(std::move(code)), Description(std::move(description)) {}

    std::string Code;
    std::string Description;
};

}  // namespace Torvane
