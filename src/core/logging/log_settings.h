#pragma once

#include <vector>

#include "core/logging/log_tag.h"

namespace Engine {
class Fields;
}

namespace Tvn {

/// The kinds of sink that a settings record can list.
enum class HandlerType { None, FileHandler, ConsoleHandler };

/// Which plain traces pass and where messages go: `assets/settings/LogSettings.yaml`.
struct LogSettings {
    /// Only errors, warnings, assertions and exceptions, on the console: what applies without the shipped record.
    static LogSettings CreateDefaultSettings();

    void SetTags(bool any, std::vector<int> tags);
    void SetTypes(bool any, std::vector<LogType> types);

    void Describe(Engine::Fields& fields);

    std::vector<int> Tags;                    ///< Tags whose plain messages pass.
    std::vector<LogType> Types;               ///< Types whose plain messages pass.
    bool AnyTag = false;                      ///< Every known tag passes, and `Tags` is ignored.
    bool AnyType = false;                     ///< Every type passes, and `Types` is ignored.
    std::vector<HandlerType> EditorHandlers;  ///< The sinks of an editor build.
    std::vector<HandlerType> BuildHandlers;   ///< The sinks of the product.
};

}  // namespace Tvn
