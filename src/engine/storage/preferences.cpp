/*
 * Passes each call to one `KeyValueFile` kept in "preferences.db". Unlike those of `Credentials`,
 * the setters and deletes only change memory, so a caller that must not lose a change calls
 * `Flush` after it.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/key_value_file.h"

namespace Engine {

namespace {

struct PreferencesFile final : KeyValueFile {
    PreferencesFile() : KeyValueFile("preferences.db") {}
};

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The type of the fallback picks the type that is looked up, and a `Value` holds a
    // `std::string` and no view, hence the copy.
    return Runtime::Get<PreferencesFile>().Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) {
    // Numbers are not converted: after `SetFloat("size", 2)`, `GetInt("size", 5)` gives 5.
    return Runtime::Get<PreferencesFile>().Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Runtime::Get<PreferencesFile>().Get(key, fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Runtime::Get<PreferencesFile>().Set(key, std::move(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Runtime::Get<PreferencesFile>().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Runtime::Get<PreferencesFile>().Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return Runtime::Get<PreferencesFile>().Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Runtime::Get<PreferencesFile>().Delete(key);
}

void Preferences::DeleteAll() {
    Runtime::Get<PreferencesFile>().DeleteAll();
}

bool Preferences::Flush() {
    return Runtime::Get<PreferencesFile>().Flush();
}

std::optional<StorageProblem> Preferences::GetProblem() {
    return Runtime::Get<PreferencesFile>().GetProblem();
}

bool Preferences::WasDamaged() {
    return Runtime::Get<PreferencesFile>().WasSetAside();
}

}  // namespace Engine
