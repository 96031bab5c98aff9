#pragma once

#include "core/prelude.h"

namespace Game {

/// The saved record of one cached download.
struct Cache {
    std::string Url;   ///< In full, as it was asked for.
    std::string ETag;  ///< The server's entity tag, without its enclosing quotes.

    /// The name of the stored body, without its extension. A weak tag's "W/" becomes "W+", and any other character
    /// that cannot stand in a file name is written as "%" and two hexadecimal digits, so that no tag leads out of the
    /// folder.
    static std::string GetIOETag(std::string_view etag);

    void Describe(Fields& fields);
};

}  // namespace Game
