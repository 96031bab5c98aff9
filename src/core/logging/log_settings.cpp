/*
 * Builds, fills and describes the record that sets the logger's filter and sinks, and registers
 * its asset type under the settings path.
 */
#include "core/logging/log_settings.h"

#include "engine/assets/record_asset.h"
#include "engine/data/fields.h"

namespace Tvn {

const Engine::RecordAsset<LogSettings> logSettingsAsset("settings/LogSettings");

LogSettings LogSettings::CreateDefaultSettings() {
    LogSettings settings;
    // The list can stay empty because any tag passes; the type list alone then filters, so a plain
    // Log message is held back.
    settings.SetTags(true, {});
    settings.SetTypes(false, {LogType::Error, LogType::Exception});
    settings.EditorHandlers = {HandlerType::ConsoleHandler};
    settings.BuildHandlers = {HandlerType::ConsoleHandler};
    return settings;
}

void LogSettings::SetTags(bool any, std::vector<int> tags) {
    AnyTag = any;
    // The list arrives by value, so moving it avoids a second copy.
    Tags = std::move(tags);
}

void LogSettings::SetTypes(bool any, std::vector<LogType> types) {
    AnyType = any;
    Types = std::move(types);
}

void LogSettings::Describe(Engine::Fields& fields) {
    fields("Tags", Tags);
    fields("Types", Types);
    fields("AnyTag", AnyTag);
    fields("AnyType", AnyType);
    fields("EditorHandlers", EditorHandlers);
    fields("BuildHandlers", BuildHandlers);
}

}  // namespace Tvn
