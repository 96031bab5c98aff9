// Feeds arbitrary bytes to every reader of stored saves. Run it for longer with: build/debug/save_fuzzer CORPUS_FOLDER

#include <cstdint>
#include <cstdlib>

#include "engine/base/console.h"
#include "engine/data/encoding.h"
#include "engine/runtime/runtime.h"
#include "save/legacy/serializable_preferences.h"
#include "save/preferences_save_manager.h"
#include "tests/save/binary_save_writer.h"
#include "tests/support/temporary_folder.h"

namespace Game {
namespace {

void ReadAsSave(const std::string& text) {
    std::optional<PreferencesTextSaveStorage> storage = PreferencesTextSaveStorage::TryLoad(text);
    if (!storage) {
        return;
    }
    storage->GetCurrentLevel();
    storage->GetLevelGroup();
    storage->GetTypeLevel();
    storage->GetTotalRevenue();
    storage->GetLevelOpenChestList();
    storage->Read(PreferencesSaveManager::ReferenceListKey);
    // Whatever was accepted must be readable again once it is written.
    if (!PreferencesTextSaveStorage::TryLoad(PreferencesSaveManager::WithoutDottedKeys(*storage).ToString())) {
        std::abort();
    }
    // Once written, a container reads back as the same text; only an absent text turns into "null" on the way.
    const std::optional<PreferencesTextSaveStorage> stored = PreferencesTextSaveStorage::TryLoad(storage->GetJson());
    const std::optional<PreferencesTextSaveStorage> restored =
        stored ? PreferencesTextSaveStorage::TryLoad(stored->GetJson()) : std::nullopt;
    if (!restored || restored->GetJson() != stored->GetJson()) {
        std::abort();
    }
}

void Fuzz(const std::string& bytes) {
    static const Testing::TemporaryFolder folder;
    static const Runtime runtime({.DataDirectory = folder.Path()});
    Console::SetPrinting(false);

    ReadAsSave(bytes);
    ReadAsSave(EncodeBase64(bytes));
    SerializablePreferences::FromBytes(bytes);
    // As a value inside a sound container of each layout, the bytes get past the outer checks at once.
    ReadAsSave(Json::Object({{"reference_list", bytes},
                             {"total_revenue", bytes},
                             {"levels_open_chest", bytes},
                             {"current_lvl", bytes},
                             {"type_level", bytes}})
                   .ToString());
    ReadAsSave(EncodeBase64(Testing::BinarySaveWriter().Container({{"reference_list", bytes}})));
}

}  // namespace
}  // namespace Game

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Game::Fuzz(std::string(data, data + size));
    return 0;
}
