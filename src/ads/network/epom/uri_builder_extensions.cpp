/*
 * Builds query strings by escaping names and values separately, so that a "&" or "=" inside one
 * can't be read as a separator.
 */
#include "ads/network/epom/uri_builder_extensions.h"

#include <cctype>

namespace Torvane {

std::string UriBuilderExtensions::EscapeDataString(std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            escaped += character;
            continue;
        }
        escaped += '%';
        // High four bits first: a space, 0x20, becomes "%20".
        escaped += Digits[byte >> 4];
        escaped += Digits[byte & 0xF];
    }
    return escaped;
}

std::string UriBuilderExtensions::ToQuery(const QueryParams& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        // Empty only before the first pair, since each pair adds at least its "=".
        if (!query.empty()) {
            query += '&';
        }
        query += EscapeDataString(name) + "=" + EscapeDataString(value);
    }
    return query;
}

std::string UriBuilderExtensions::AddQueryParams(std::string_view base, const QueryParams& parameters) {
    // The "?" is added even for an empty list, so the base must come without one.
    return std::string(base) + "?" + ToQuery(parameters);
}

}  // namespace Torvane
