#pragma once

#include <string>

namespace Game {

/// The store that the build is for, as analytics and the backend name it.
class GameStoreHelper {
public:
    /// The first store that the build constants name decides; "Unknown" for none.
    static std::string GetStore(bool isAbbreviated);
    static std::string GetAbbreviatedStore() { return GetStore(true); }
    static std::string GetStore() { return GetStore(false); }
};

}  // namespace Game
