/*
 * Decodes saved bytes into parallel lists of names and texts, trying JSON before the binary form,
 * and looks up the profile text by name.
 */
#include "backend/legacy_saves/serializable_player_prefs.h"

#include "backend/legacy_saves/binary_prefs_reader.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/data/utf8.h"

namespace Game {

namespace {

constexpr std::string_view ProfileContainer = "Profile";

// Text that is not JSON, is not an object or does not fit the record gives nothing rather than an
// exception, which lets FromBytes go on to the binary reader.
std::optional<SerializablePlayerPrefs> ReadJsonForm(std::string_view bytes) {
    const std::optional<Json> json = Json::TryParse(Utf8::WithoutByteOrderMark(bytes));
    if (!json || !json->IsObject()) {
        return std::nullopt;
    }
    try {
        return FromJson<SerializablePlayerPrefs>(*json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void SerializablePlayerPrefs::Describe(Fields& fields) {
    fields("Keys", Keys);
    fields("Values", Values);
}

SerializablePlayerPrefs SerializablePlayerPrefs::FromBytes(std::string_view bytes) {
    if (std::optional<SerializablePlayerPrefs> record = ReadJsonForm(bytes)) {
        return std::move(*record);
    }
    return BinaryPrefsReader::Read(bytes).value_or(SerializablePlayerPrefs{});
}

std::string SerializablePlayerPrefs::FindProfile() const {
    // The shorter list sets the limit: with three keys and two values, the third key is never
    // looked at.
    for (size_t index = 0; index < Keys.size() && index < Values.size(); ++index) {
        if (Keys[index].find(ProfileContainer) != std::string::npos) {
            return Values[index];
        }
    }
    return "";
}

}  // namespace Game
