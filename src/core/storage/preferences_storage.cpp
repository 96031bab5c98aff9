/*
 * Maps the typed device settings onto the engine's preferences. Getters without a default pass an
 * empty text, false or 0 to the fuller overload, and each change is followed by a flush.
 */
#include "core/storage/preferences_storage.h"

#include "engine/storage/preferences.h"

namespace Tvn {

namespace Preferences = Engine::Preferences;

std::string PreferencesStorage::GetString(std::string_view key) const {
    return GetString(key, {});
}

std::string PreferencesStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    return Preferences::GetString(key, defaultValue);
}

void PreferencesStorage::SetString(std::string_view key, std::string value) {
    Preferences::SetString(key, std::move(value));
    // The flush must follow the change, or the new value would not be part of what is written.
    Preferences::Flush();
}

bool PreferencesStorage::GetBool(std::string_view key) const {
    return GetBool(key, false);
}

bool PreferencesStorage::GetBool(std::string_view key, bool defaultValue) const {
    // A key that holds a text or a float reads as absent, as a key of another type does everywhere in the store.
    return Preferences::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PreferencesStorage::SetBool(std::string_view key, bool value) {
    // Booleans are kept as the integers 1 and 0, matching `GetBool`, which takes any other
    // non-zero integer as true as well.
    Preferences::SetInt(key, value ? 1 : 0);
    Preferences::Flush();
}

float PreferencesStorage::GetFloat(std::string_view key) const {
    return GetFloat(key, 0);
}

float PreferencesStorage::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences::GetFloat(key, defaultValue);
}

void PreferencesStorage::SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Flush();
}

bool PreferencesStorage::HasKey(std::string_view key) const {
    // Tells an absent key from a stored value that equals the default, which the getters cannot.
    return Preferences::HasKey(key);
}

void PreferencesStorage::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
    Preferences::Flush();
}

void PreferencesStorage::DeleteAll() {
    Preferences::DeleteAll();
    Preferences::Flush();
}

}  // namespace Tvn
