#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/logging/log_settings.h"

namespace Tvn {

class ITraceHandler;
class LogTagUtility;

/// The logger's configuration for the run: which plain messages pass and which sink writes them. It sets itself up on
/// first use from the "LogSettings" record, or its defaults, and from what the device stores over them.
class LogUtility {
public:
    static const std::set<int>& ActiveTags();
    /// Replaces the tags, and stores them on the device at once.
    static void SetActiveTags(std::set<int> tags);
    static const std::set<LogType>& ActiveTypes();
    static void SetActiveTypes(std::set<LogType> types);
    /// For developer tools: a change that lasts only for the run.
    static std::set<int>& EditActiveTags();
    static std::set<LogType>& EditActiveTypes();

    /// The stored file-logging flag. Setting it stores it and changes the sink at once.
    static bool OverrideFileLoggingEnabled();
    static void SetOverrideFileLoggingEnabled(bool isEnabled);

    static const LogTagUtility& TagUtility();
    static std::vector<LogType> GetAllTypes();
    static std::vector<int> GetAllTags();

    static void Init(const LogSettings& settings);
    /// Sets the logger up unless it is.
    static void TryInit();

    /// Null until the logger is set up, and while it is being set up.
    static ITraceHandler* Handler();
    static const LogSettings& GetSettings();

    static std::shared_ptr<ITraceHandler> CreateHandler(HandlerType type);
    static std::shared_ptr<ITraceHandler> CreateHandler(const std::vector<HandlerType>& types);
};

}  // namespace Tvn
