#pragma once

#include "save/storage/save_container.h"

namespace Game {

struct LegacyTable;

/// The texts of one container, and which of them have changed.
class TextKeyValueStorage {
public:
    using Text = std::optional<std::string>;

    /// Replaces the contents. Throws when the text is not a JSON object.
    void LoadJSON(std::string_view text);
    std::string GetJSON() const;

    bool Exists(std::string_view key) const { return Find(key) != nullptr; }
    const Text* Find(std::string_view key) const;
    /// Replacing one text by another counts as a change; the first text of a key does not.
    void Set(std::string_view key, Text text);
    void Remove(std::string_view key);

    /// Imports a table of the oldest layout, with its keys as they are and without noting changes.
    void LoadHashtable(const LegacyTable& table);
    void SetRaw(const std::string& key, Text text) { _storage[key] = std::move(text); }

    void LogChange(std::string_view key) { _changedKeys.emplace(key); }
    SaveChangelog GetChangelog() const;
    void FlushChangelog() { _changedKeys.clear(); }

private:
    std::map<std::string, Text, std::less<>> _storage;
    std::set<std::string, std::less<>> _changedKeys;
};

}  // namespace Game
