#pragma once

#include <memory>

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;
class AdSystemSettings;
class AdWindowManager;
class AdWindowSettings;
class IAdSystem;

/// Builds the ad mediation module, with its own in-house network. It loads nothing and starts no work: `Init` does.
/// Every call builds a separate module. The settings and the window manager stay the host's and must outlive the
/// module; the window manager is made from the same common and window settings.
class AdSystemFactory {
public:
    static std::unique_ptr<IAdSystem> Create(const AdCommonSettings& commonSettings,
                                             const AdSystemSettings& systemSettings,
                                             const AdNetworkSettings& networkSettings,
                                             const AdWindowSettings& windowSettings, AdWindowManager& windowManager);
};

}  // namespace Torvane
