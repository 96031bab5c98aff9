/*
 * Decides whether an app from a fixed table is installed by looking for desktop entry files on
 * disk. A query goes by app id through the table, then the cache, then the bridge, which tries the
 * app's package ids in order until one has a `.desktop` file in an application folder. Both
 * positive and negative answers are stored per app id and reused until a caller passes `force`.
 * The cache is a static map without a lock, so calls must not overlap across threads.
 */
#include "ads/mediation/app_detect.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/console.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"

namespace Tvn {

namespace {

/// A package id is a dotted name, and nothing that could lead elsewhere in a folder.
bool IsPackageName(const std::string& name) {
    // The name becomes part of a file path, so `org..App` and `.App` are refused here, while
    // `org.App` goes on to the character check.
    if (name.empty() || name.front() == '.' || name.find("..") != std::string::npos) {
        return false;
    }
    for (const char c : name) {
        // Explicit ASCII ranges keep the result independent of the locale. A slash is not in the
        // set, so an accepted name stays a single path component.
        const bool isAllowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                               c == '_' || c == '-';
        if (!isAllowed) {
            return false;
        }
    }
    return true;
}

/// The folders that hold desktop entries, the user's first.
std::vector<std::filesystem::path> ApplicationFolders() {
    std::vector<std::filesystem::path> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset. With `HOME=/home/u` and no `XDG_DATA_HOME`
    // the folder is `/home/u/.local/share`; with neither, only the system folders are searched.
    if (dataHome && *dataHome) {
        folders.emplace_back(dataHome);
    } else if (home && *home) {
        folders.push_back(std::filesystem::path(home) / ".local/share");
    }
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    const std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    for (const std::string& dir : Engine::Split(dirs, ':')) {
        // An empty item would turn into the relative path `applications` below and be looked up in
        // the working directory.
        if (!dir.empty()) {
            folders.emplace_back(dir);
        }
    }
    for (std::filesystem::path& folder : folders) {
        folder /= "applications";
    }
    return folders;
}

}  // namespace

const std::map<std::string, AppConfig>& Config::Apps() {
    static const std::map<std::string, AppConfig> apps{
        {"Brassvale", AppConfig("brassvale", {"org.brassvale.Brassvale"})},
        {"lantern-fall", AppConfig("lanternfall", {"org.brassvale.LanternFall", "org.brassvale.LanternFall.Beta",
                                                   "org.brassvale.LanternFall.Nightly"})},
        {"gearbrook-mill",
         AppConfig("gearbrookmill", {"org.brassvale.GearbrookMill", "org.brassvale.GearbrookMill.Beta"})},
        {"copper-kites", AppConfig("copperkites", {"org.brassvale.CopperKites", "org.brassvale.CopperKites.Beta",
                                                   "org.brassvale.CopperKites.Nightly"})},
        {"tinker-tides", AppConfig("tinkertides", {"org.brassvale.TinkerTides", "org.brassvale.TinkerTides.Beta"})},
    };
    return apps;
}

bool AppDetect::IsAppInstalled(const std::string& appId, bool force) {
    const auto app = Config::Apps().find(appId);
    // An unknown id leaves before the cache is touched, so the cache holds only ids from the
    // table.
    if (app == Config::Apps().end()) {
        return false;
    }
    // `force` skips the stored answer but not the store below, so later unforced calls get the
    // fresh one.
    if (const auto known = _isAppInstalledCache.find(appId); known != _isAppInstalledCache.end() && !force) {
        return known->second;
    }
    const bool isInstalled = AppDetectBridge::IsAppInstalled(app->second);
    _isAppInstalledCache[appId] = isInstalled;
    return isInstalled;
}

const std::vector<std::string>& AppDetect::AvailableAppIds() {
    static const std::vector<std::string> ids = CollectAvailableAppIds();
    return ids;
}

std::vector<std::string> AppDetect::CollectAvailableAppIds() {
    std::vector<std::string> ids;
    // The map iterates in byte order of its keys, so `Brassvale` with its capital comes before
    // `copper-kites`.
    for (const auto& [id, config] : Config::Apps()) {
        ids.push_back(id);
    }
    return ids;
}

bool AppDetectBridge::IsAppInstalled(const AppConfig& appConfig) {
    for (const std::string& package : appConfig.AndroidBundleIds) {
        if (AppDetectAndroid::IsPackageInstalled(package)) {
            return true;
        }
    }
    return false;
}

bool AppDetectAndroid::IsPackageInstalled(const std::string& packageName) {
    try {
        if (!IsPackageName(packageName)) {
            // Caught at the end of this same method, so a malformed name is logged and answers
            // false.
            throw std::invalid_argument("not a package id: " + packageName);
        }
        for (const std::filesystem::path& folder : ApplicationFolders()) {
            // A missing file or folder simply gives false here. Other file system errors can
            // throw, which ends the search with a logged false.
            if (std::filesystem::is_regular_file(folder / (packageName + ".desktop"))) {
                return true;
            }
        }
        return false;
    } catch (const std::exception& error) {
        Engine::Console::Error(Engine::Format("AppDetect: {0}", error.what()));
        return false;
    }
}

}  // namespace Tvn
