#pragma once

#include <string_view>

#include "core/context/configs.h"

namespace Tvn {

/// The names by which the backend knows the stores.
struct StoreDetector {
    static constexpr std::string_view MsStoreName = "msstore";
    static constexpr std::string_view UdpStoreName = "udp";
    static constexpr std::string_view AppleStoreName = "ios";
    static constexpr std::string_view GoogleStoreName = "google";
    static constexpr std::string_view AmazonStoreName = "amazon";
    static constexpr std::string_view SteamStoreName = "steam";
    static constexpr std::string_view AgRuStoreName = "agru";

    /// This product is built for Google Play.
    static constexpr std::string_view CurrentStore = GoogleStoreName;
    static constexpr std::string_view CurrentAndroidStore = GoogleStoreName;
};

/// The kind of player that the game runs in.
class PlatformDetector {
public:
    static Game::RuntimePlatform GetPlatform() { return Game::Configs::Get().Platform; }
    static bool IsMobileRuntimePlatform();
    static bool IsDesktopRuntimePlatform();
    static bool IsWebRuntimePlatform();
};

/// The options that the process was started with.
class CommandLineUtils {
public:
    /// The argument after "-name". Throws when there is no such flag, or nothing after it.
    static std::string GetArgument(std::string_view name);
    /// Whether "-batchmode" was given.
    static bool IsBatchMode();
};

}  // namespace Tvn
