#pragma once

namespace Game {

class FreeSpaceManager;
class MenuWindowManager;
class NetworkManager;
class PackManager;
class WindowManager;

/// Where the strike-five pack of the current strike level stands once asked for.
enum class EStrike5PackCheck {
    /// On the device.
    Loaded,
    /// Its download runs in the pack loading window.
    Downloading,
    /// Not there: no network, no room, or no such pack.
    Missing,
};

/// The services that the strike-five windows and buttons ask for the pack.
struct Strike5PackServices {
    PackManager* Packs = nullptr;
    NetworkManager* Network = nullptr;
    FreeSpaceManager* FreeSpace = nullptr;
    WindowManager* GlobalWindows = nullptr;
    MenuWindowManager* MenuWindows = nullptr;
};

/// Makes sure that the strike-five pack is on the device: when it must be downloaded, either the network or the free
/// space error shows, or the pack loading window opens for `loadingLevel`.
EStrike5PackCheck CheckStrike5Pack(const Strike5PackServices& services, int loadingLevel);

}  // namespace Game
