/*
 * Holds the texts of a save container in a sorted map, with a separate set of the keys whose text
 * was replaced. Set feeds both, while the load paths fill the map alone; GetChangelog joins the
 * two by looking each changed key up in the map.
 */
#include "save/storage/text_key_value_storage.h"

#include "save/legacy/legacy_table.h"

namespace Game {

void TextKeyValueStorage::LoadJSON(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) {
        throw JsonError("A save container is a JSON object");
    }
    // Cleared only after the parse and the check, so text that is refused leaves the old contents
    // in place.
    _storage.clear();
    for (const auto& [key, value] : json.Members()) {
        // A value that is not a string is kept as its JSON text, so 5 becomes the text "5".
        _storage[key] = value.IsString() ? value.AsString() : value.ToString();
    }
}

std::string TextKeyValueStorage::GetJSON() const {
    std::string json = "{";
    for (const auto& [key, text] : _storage) {
        // A size of 1 means that only the opening brace is there, so the first entry gets no
        // comma.
        json += json.size() == 1 ? "\n        " : ",\n        ";
        json += Json(key).ToString() + " : " + (text ? Json(*text) : Json()).ToString();
    }
    return json + "\n    }";
}

const TextKeyValueStorage::Text* TextKeyValueStorage::Find(std::string_view key) const {
    const auto found = _storage.find(key);
    return found == _storage.end() ? nullptr : &found->second;
}

void TextKeyValueStorage::Set(std::string_view key, Text text) {
    // The comparison has to come before SetRaw, because old points into the map entry that SetRaw
    // overwrites.
    if (const Text* old = Find(key); old && *old != text) {
        LogChange(key);
    }
    SetRaw(std::string(key), std::move(text));
}

void TextKeyValueStorage::Remove(std::string_view key) {
    _storage.erase(std::string(key));
}

void TextKeyValueStorage::LoadHashtable(const LegacyTable& table) {
    for (const auto& [key, value] : table.Values) {
        SetRaw(key, value.Text);
    }
}

SaveChangelog TextKeyValueStorage::GetChangelog() const {
    SaveChangelog changelog;
    for (const std::string& key : _changedKeys) {
        // A key that changed and was then removed has no text left, so it is passed over.
        if (const Text* text = Find(key)) {
            changelog[key] = *text;
        }
    }
    return changelog;
}

}  // namespace Game
