/*
 * Rebuilds a key and value table from a Base64 binary save, then serves it through the storage
 * interface. The bytes are parsed into a document first, and a converter then maps each entry to a
 * kind and a text. Lookups compare that kind as well as the key.
 */
#include "save/legacy/file_save_storage.h"

#include "core/logging/log.h"
#include "engine/data/encoding.h"
#include "save/legacy/legacy_converter.h"

namespace Game {

FileSaveStorage FileSaveStorage::FromBinaryText(std::string_view text) {
    const std::optional<std::string> bytes = DecodeBase64(text);
    if (!bytes) {
        throw SaveDecodeError("The save is neither JSON nor Base64");
    }
    const NrbfDocument document = NrbfDocument::Read(*bytes);
    LegacyConverter converter(document);
    const NrbfObject* root = converter.FindRoot("PreferencesSaveStorage");
    const NrbfValue* data = root ? root->FindMember("Data") : nullptr;
    const NrbfObject* table = data ? document.Follow(*data) : nullptr;

    FileSaveStorage storage;
    // A missing root, member or table object is not an error: the result is an empty storage.
    if (!table) {
        return storage;
    }
    const std::vector<NrbfValue>& keys = converter.GetItems(*table, "Keys");
    const std::vector<NrbfValue>& values = converter.GetItems(*table, "Values");
    // Keys and values are parallel arrays, so the shorter one sets the end. When a key occurs
    // twice, the later value replaces the earlier one.
    for (size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
        const std::string key = converter.ToJson(keys[index]).ToText();
        try {
            storage._data.Values.insert_or_assign(key, converter.Encode(values[index]));
        } catch (const SaveDecodeError& error) {
            Log::TraceFormat(GameLogTag::Save, "Exception during save migration: {0}\n\nKEY: {1}", error.what(), key);
        }
    }
    return storage;
}

void FileSaveStorage::FailUnsupported() {
    // A logic_error is no SaveDecodeError, so handlers for unreadable saves do not catch it.
    throw std::logic_error("FileSaveStorage: not implemented for the oldest layout");
}

auto FileSaveStorage::Find(std::string_view key, SaveValueKind kind) const -> const StoredText* {
    const auto found = _data.Values.find(key);
    // A null pointer means no entry of this kind, while an entry stored without text gives a
    // pointer to an empty optional.
    return found != _data.Values.end() && found->second.Kind == kind ? &found->second.Text : nullptr;
}

void FileSaveStorage::Store(std::string_view key, SaveValueKind kind, StoredText text) {
    _data.Values[std::string(key)] = {kind, std::move(text)};
}

std::string_view FileSaveStorage::Substitute(std::string_view nameOrDefault) const {
    if (nameOrDefault == SaveKeys::FacebookLoginSettings.Name) {
        return "facebook_login";
    }
    return nameOrDefault == SaveKeys::LevelDifficulty.Default ? R"({"TimeAssistLevel":5})" : nameOrDefault;
}

}  // namespace Game
