/*
 * Reads stored text into a container and keeps dots out of its keys. TryLoad tries JSON first and
 * the older binary layout second, while Find and Store make the same replacement, so a value set
 * under "a.b" is found again under "a.b" although it is kept as "a_b".
 */
#include "save/storage/preferences_text_save_storage.h"

#include "core/logging/log.h"
#include "engine/data/strings.h"
#include "save/legacy/file_save_storage.h"

namespace Game {

std::optional<PreferencesTextSaveStorage> PreferencesTextSaveStorage::TryLoad(std::string_view text) {
    PreferencesTextSaveStorage storage;
    if (text.empty()) {
        return storage;
    }
    try {
        try {
            storage.LoadFromJSON(text);
        } catch (const JsonError&) {
            // An error thrown here, when the text is not of the older layout either, passes to the
            // outer handler, which answers nullopt.
            storage.Data.LoadHashtable(FileSaveStorage::FromBinaryText(text).GetHashtable());
        }
    } catch (const std::runtime_error& error) {
        Log::TraceError(GameLogTag::Save, std::string("Exception occured while decoding data!") + error.what());
        return std::nullopt;
    }
    return storage;
}

auto PreferencesTextSaveStorage::Find(std::string_view key, SaveValueKind /*kind*/) const -> const StoredText* {
    return Contains(key, ".") ? Data.Find(Replace(key, ".", "_")) : Data.Find(key);
}

void PreferencesTextSaveStorage::Store(std::string_view key, SaveValueKind /*kind*/, StoredText text) {
    if (Contains(key, ".")) {
        Log::TraceErrorFormat(GameLogTag::Save, "SET: Key [{0}] contains '.', rename it. Force replace [`.` -> `_`]",
                              key);
    }
    Data.Set(Replace(key, ".", "_"), std::move(text));
}

}  // namespace Game
