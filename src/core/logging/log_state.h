#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/logging/log_tag.h"

namespace Tvn {

class IDeviceStorage;

/// The logger's choices that a device keeps over the shipped settings.
class LogState {
public:
    static constexpr const char* FileLoggingKey = "EnableFileLogging";
    static constexpr const char* TagsKey = "LogTags";
    static constexpr const char* TypesKey = "LogTypes";

    explicit LogState(IDeviceStorage& storage) : _storage(storage) {}

    bool IsFileLoggingEnabled() const;
    void SetFileLoggingEnabled(bool isEnabled);

    /// None when nothing, or the empty text, is stored. Entries that are no numbers are skipped.
    std::optional<std::set<int>> GetTags() const;
    /// Written as "105|116"; an empty set as the empty text.
    void SetTags(const std::set<int>& tags);

    /// As the tags, with the type names ("Error|Log"); names of no type are skipped.
    std::optional<std::set<LogType>> GetTypes() const;
    void SetTypes(const std::set<LogType>& types);

private:
    IDeviceStorage& _storage;
};

}  // namespace Tvn
