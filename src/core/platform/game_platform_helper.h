#pragma once

#include <string>

namespace Game {

/// Where the game runs, as the build constants say.
class GamePlatformHelper {
public:
    /// A build for a desktop store: Microsoft, Steam or Play Games on PC.
    static bool IsDesktopPlatform();

    /// Analytics has names of its own for Windows and iOS.
    static std::string GetPlatform(bool isForAnalytics);
    static std::string GetPlatformForAnalytics() { return GetPlatform(true); }
    static std::string GetPlatform() { return GetPlatform(false); }
};

}  // namespace Game
