#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tvn {

/// How one of the studio's apps shows that it is installed.
struct AppConfig {
    AppConfig(std::string iosUrlScheme, std::vector<std::string> androidBundleIds)
        : IosUrlScheme(std::move(iosUrlScheme)), AndroidBundleIds(std::move(androidBundleIds)) {}

    std::string IosUrlScheme;
    /// The packages under which the app may be installed: its store package, then those of its test builds.
    std::vector<std::string> AndroidBundleIds;
};

/// The studio's apps, by the app id under which the ad configs advertise them.
struct Config {
    static const std::map<std::string, AppConfig>& Apps();
};

/// Whether one of the studio's apps is on this device, so that no ad offers an app that the player already has.
/// Each answer is kept for the run.
class AppDetect {
public:
    /// False for an app that the table does not know. `force` asks the device again.
    static bool IsAppInstalled(const std::string& appId, bool force);
    static const std::vector<std::string>& AvailableAppIds();
    static std::vector<std::string> CollectAvailableAppIds();

private:
    /// The last answer for each known app id asked; it lives as long as the process.
    static inline std::map<std::string, bool> _isAppInstalledCache;
};

/// The device's answer for one app.
class AppDetectBridge {
public:
    /// True at the first of its packages that is installed.
    static bool IsAppInstalled(const AppConfig& appConfig);
};

/// Asks the device whether a package is installed. On the desktop a package is an installed desktop entry of that id
/// among the user's and the system's application folders.
class AppDetectAndroid {
public:
    static bool IsPackageInstalled(const std::string& packageName);
};

}  // namespace Tvn
