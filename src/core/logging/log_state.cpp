/*
 * Keeps the logger's choices in device storage, with each set held as one text whose parts are
 * joined by a separator. The setters go through Join and the getters through ReadSet, so both
 * directions must agree on the separator and on how a value is spelled. Nothing is cached here:
 * each call goes to the storage.
 */
#include "core/logging/log_state.h"

#include "core/enums/log_type_factory.h"
#include "core/storage/device_storage.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Tvn {

namespace {

constexpr char Separator = '|';

// The separator goes in front of a value once there is text, so {105, 116} grows from "105" to
// "105|116", in the set's ascending order.
template <class T, class Show>
std::string Join(const std::set<T>& values, Show show) {
    std::string text;
    for (const T& value : values) {
        text += (text.empty() ? "" : std::string(1, Separator)) + show(value);
    }
    return text;
}

template <class T, class Read>
std::optional<std::set<T>> ReadSet(const IDeviceStorage& storage, const char* key, Read read) {
    const std::string text = storage.GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    std::set<T> values;
    for (const std::string& part : Engine::Split(text, Separator)) {
        // Unreadable parts drop out and repeats merge. If no part can be read, the result is an
        // empty set rather than none, and that still replaces the caller's own set.
        if (const std::optional<T> value = read(part)) {
            values.insert(*value);
        }
    }
    return values;
}

}  // namespace

bool LogState::IsFileLoggingEnabled() const {
    return _storage.GetBool(FileLoggingKey);
}

void LogState::SetFileLoggingEnabled(bool isEnabled) {
    _storage.SetBool(FileLoggingKey, isEnabled);
}

std::optional<std::set<int>> LogState::GetTags() const {
    return ReadSet<int>(_storage, TagsKey, [](const std::string& part) { return Engine::ParseInt(part); });
}

void LogState::SetTags(const std::set<int>& tags) {
    _storage.SetString(TagsKey, Join(tags, [](int tag) { return std::to_string(tag); }));
}

std::optional<std::set<LogType>> LogState::GetTypes() const {
    return ReadSet<LogType>(_storage, TypesKey, [](const std::string& part) -> std::optional<LogType> {
        LogType type = LogType::Error;
        return LogTypeFactory::TryParse(part, type, LogType::Error, true) ? std::optional(type) : std::nullopt;
    });
}

void LogState::SetTypes(const std::set<LogType>& types) {
    _storage.SetString(TypesKey, Join(types, [](LogType type) { return ConvertToString(type); }));
}

}  // namespace Tvn
