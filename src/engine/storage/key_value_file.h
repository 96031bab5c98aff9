#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/runtime/runtime.h"
#include "engine/storage/storage_problem.h"

namespace Engine {

class Database;

/// Values by key, held in memory and written to a file of the data folder on demand, on a pause and at the end.
class KeyValueFile : public Subsystem {
public:
    using Value = std::variant<std::string, int, float>;

    /// A damaged file is set aside and the store starts empty. A file that may only be read is read, and every flush
    /// then fails; where it can be neither written nor read, the store starts empty in the same way. A file that a
    /// full disk kept from opening to write is opened so by the first flush that finds room.
    explicit KeyValueFile(std::string_view fileName);
    ~KeyValueFile() override;

    /// The fallback also stands in for a value of another type.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = _values.find(key);
        const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    bool Has(std::string_view key) const { return _values.contains(key); }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes all changes or none. A failure is logged, and the changes wait for the next flush. A file that may only
    /// be read fails every flush.
    bool Flush();
    /// Why the latest flush failed; nothing once one succeeds.
    std::optional<StorageProblem> GetProblem() const { return _problem; }
    /// The file was damaged when this run opened it, and was set aside for a new one.
    bool WasSetAside() const { return _wasSetAside; }

private:
    void Open();
    void Load();
    /// After a failed open to write, for the problem that kept it from writing.
    void LoadToRead(const std::string& reason, StorageProblem problem);
    std::unique_ptr<Database> OpenToWrite() const;
    /// Once a full disk that kept the file from opening to write has room; false while it has none.
    bool ReopenToWrite();
    void ReadEntries();
    void NoteFailure(StorageProblem problem, const std::string& reason);
    void SetAside(std::string_view reason);
    void Write(const std::string& key);

    std::filesystem::path _path;
    std::unique_ptr<Database> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _changedKeys;
    std::optional<StorageProblem> _problem;
    /// The file was opened only to read, or not at all.
    bool _isReadOnly = false;
    bool _wasSetAside = false;
};

}  // namespace Engine
