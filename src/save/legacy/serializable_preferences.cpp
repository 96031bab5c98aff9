/*
 * Turns two parallel lists of keys and values into JSON text and back; reading tries JSON first
 * and then an NRBF document, which `LegacyConverter` turns into JSON, so both forms end in the
 * same `FromJson`.
 */
#include "save/legacy/serializable_preferences.h"

#include "save/legacy/legacy_converter.h"

namespace Game {

std::optional<SerializablePreferences> SerializablePreferences::FromBytes(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    try {
        if (const std::optional<Json> json = Json::TryParse(bytes)) {
            return FromJson<SerializablePreferences>(*json);
        }
        const NrbfDocument document = NrbfDocument::Read(bytes);
        LegacyConverter converter(document);
        if (!converter.FindRoot("SerializablePreferences")) {
            return std::nullopt;
        }
        return FromJson<SerializablePreferences>(converter.ToJson(document.Root));
    } catch (const std::runtime_error&) {
        return SerializablePreferences();
    }
}

std::string SerializablePreferences::AsBytes() const {
    return ToJson(*this).ToString();
}

void SerializablePreferences::AddValue(std::string key, std::string value) {
    // Both lists grow in the same call, which keeps the pairing by index: on an empty record, the
    // first call fills index 0 of each.
    Keys.push_back(std::move(key));
    Values.push_back(std::move(value));
}

void SerializablePreferences::Describe(Fields& fields) {
    fields("Keys", Keys);
    fields("Values", Values);
}

}  // namespace Game
