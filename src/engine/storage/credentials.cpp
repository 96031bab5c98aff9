/*
 * Passes each call to one `KeyValueFile` of its own, and flushes after each change instead of
 * waiting for a pause or the end.
 */
#include "engine/storage/credentials.h"

#include "engine/storage/key_value_file.h"

namespace Engine {

namespace {

struct CredentialsFile final : KeyValueFile {
    CredentialsFile() : KeyValueFile("credentials.db") {}
};

}  // namespace

std::string Credentials::Get(std::string_view key) {
    return Runtime::Get<CredentialsFile>().Get(key, std::string());
}

bool Credentials::Has(std::string_view key) {
    return Runtime::Get<CredentialsFile>().Has(key);
}

void Credentials::Set(std::string_view key, std::string value) {
    auto& file = Runtime::Get<CredentialsFile>();
    file.Set(key, std::move(value));
    // After a failed write the key stays marked, so the next flush tries it again.
    file.Flush();
}

void Credentials::Delete(std::string_view key) {
    auto& file = Runtime::Get<CredentialsFile>();
    file.Delete(key);
    file.Flush();
}

}  // namespace Engine
