#pragma once

#include "save/legacy/legacy_table.h"
#include "save/storage/save_storage.h"

namespace Game {

/// A container of the oldest layout. It is only ever read out of an old save, to be copied into a text container.
///
/// Keys are used as they are, a value of another type reads as absent, and it has no JSON and no change log.
class FileSaveStorage final : public ISaveStorage {
public:
    /// Reads the Base64 text of a binary container; a stream with another root gives an empty one. An entry that cannot
    /// be mapped is logged and skipped. Throws `SaveDecodeError` for anything else.
    static FileSaveStorage FromBinaryText(std::string_view text);

    const LegacyTable& GetHashtable() const { return _data; }

    bool Has(std::string_view key) const override { return _data.Values.contains(key); }
    void Remove(std::string_view key) override { _data.Values.erase(std::string(key)); }
    std::string GetJson() const override { FailUnsupported(); }
    SaveChangelog GetChangelog() const override { FailUnsupported(); }
    void FlushChangelog() override { FailUnsupported(); }

private:
    [[noreturn]] static void FailUnsupported();

    const StoredText* Find(std::string_view key, SaveValueKind kind) const override;
    void Store(std::string_view key, SaveValueKind kind, StoredText text) override;
    std::string_view Substitute(std::string_view nameOrDefault) const override;

    LegacyTable _data;
};

}  // namespace Game
