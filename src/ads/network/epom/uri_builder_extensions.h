#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Torvane {

/// Ordered names and values of a query.
using QueryParams = std::vector<std::pair<std::string, std::string>>;

/// Query strings in the form that the native-ads service reads.
struct UriBuilderExtensions {
    /// "name=value&name=value" in the given order, every character outside the unreserved set percent-encoded.
    static std::string ToQuery(const QueryParams& parameters);
    /// The base, "?" and the query.
    static std::string AddQueryParams(std::string_view base, const QueryParams& parameters);
    /// Percent-encodes each UTF-8 byte outside letters, digits and "-._~".
    static std::string EscapeDataString(std::string_view text);
};

}  // namespace Torvane
