#pragma once

#include <optional>
#include <string>

#include "core/context/version_info.h"

namespace Engine {
class EnumTable;
}

namespace Tvn {

class IDeviceStorage;
class IExtendedLogger;
struct EnumSettings;

/// What only the project can tell the core library. Each may be none.
struct ProjectContextValues {
    std::optional<VersionInfo> Version;
    /// The project's log tags, after the core library's own.
    const Engine::EnumTable* LogTags = nullptr;
    IExtendedLogger* Logger = nullptr;
    const EnumSettings* EnumSettings = nullptr;
    IDeviceStorage* DeviceStorage = nullptr;
    /// A folder name for logs; nothing in the product reads it.
    std::string LogRoot;
};

/// Reaches the project context without depending on the project. The values are read together on first use in a
/// run, and fixed for the rest of it; without a registered context they are all none.
class ProjectContextResolver {
public:
    using Reader = ProjectContextValues (*)();

    static const std::optional<VersionInfo>& Version() { return Get().Version; }
    static const Engine::EnumTable* LogTags() { return Get().LogTags; }
    static IExtendedLogger* Logger() { return Get().Logger; }
    static const Tvn::EnumSettings* EnumSettings() { return Get().EnumSettings; }
    static IDeviceStorage* DeviceStorage() { return Get().DeviceStorage; }
    static const std::string& LogRoot() { return Get().LogRoot; }

    /// Needs a running engine.
    static const ProjectContextValues& Get();
    /// Through `ProjectContextRegistration`; the first context registered is the one.
    static void Register(Reader read);
};

}  // namespace Tvn
