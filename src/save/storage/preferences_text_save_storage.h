#pragma once

#include "save/storage/save_storage.h"
#include "save/storage/text_key_value_storage.h"

namespace Game {

/// The container of every profile, and of the list of profiles.
class PreferencesTextSaveStorage final : public ISaveStorage {
public:
    /// Reads stored text of the current or the oldest layout; no text is an empty container. Text of neither layout is
    /// logged as an error and gives nothing.
    static std::optional<PreferencesTextSaveStorage> TryLoad(std::string_view text);

    /// Throws when the text is not a JSON object.
    void LoadFromJSON(std::string_view text) { Data.LoadJSON(text); }

    bool Has(std::string_view key) const override { return Data.Exists(key); }
    void Remove(std::string_view key) override { Data.Remove(key); }
    std::string GetJson() const override { return Data.GetJSON(); }
    SaveChangelog GetChangelog() const override { return Data.GetChangelog(); }
    void FlushChangelog() override { Data.FlushChangelog(); }

    TextKeyValueStorage Data;

private:
    const StoredText* Find(std::string_view key, SaveValueKind kind) const override;
    void Store(std::string_view key, SaveValueKind kind, StoredText text) override;
};

}  // namespace Game
