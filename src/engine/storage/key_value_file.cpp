/*
 * Keeps the entries in memory and uses an SQL table to load them at the start and to take the
 * changes at a flush. `Set` and the deletes alter `_values` and note the key in `_changedKeys`;
 * `Flush` then writes what `_values` holds for each noted key, in one transaction. Opening falls
 * back in steps: to write, then to a new file if the old one is damaged, and otherwise to reading
 * or to nothing. In that last state `_isReadOnly` keeps `Flush` from writing through `_database`,
 * which may be null, until `ReopenToWrite` succeeds.
 */
#include "engine/storage/key_value_file.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/data/sql/database.h"
#include "engine/storage/data_directory.h"

namespace Engine {

namespace {

/// Stored with each entry; the order is that of `KeyValueFile::Value`.
enum class StoredKind { Text, Integer, Float };

StorageProblem Classify(const DatabaseError& error) {
    if (error.IsFull()) {
        return StorageProblem::NoRoom;
    }
    return error.IsReadOnly() ? StorageProblem::ReadOnly : StorageProblem::Failed;
}

KeyValueFile::Value ReadValue(const DatabaseRows& row, int column, StoredKind kind) {
    if (kind == StoredKind::Integer) {
        return static_cast<int>(row.Integer(column));
    }
    if (kind == StoredKind::Float) {
        return static_cast<float>(row.Real(column));
    }
    return row.Text(column);
}

}  // namespace

KeyValueFile::KeyValueFile(std::string_view fileName) : _path(DataDirectory::Open() / fileName) {
    Open();
    Runtime::OnPause().Add(this, &KeyValueFile::Flush);
}

KeyValueFile::~KeyValueFile() {
    Flush();
}

void KeyValueFile::Set(std::string_view key, Value value) {
    // `try_emplace` gives a new key an empty text, so setting "" on a missing key would look like
    // no change; `isNew` gets it stored all the same.
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (isNew || entry->second != value) {
        entry->second = std::move(value);
        _changedKeys.emplace(key);
    }
}

void KeyValueFile::Delete(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _changedKeys.emplace(key);
    }
}

void KeyValueFile::DeleteAll() {
    // The keys are noted before the values go, as a noted key without a value is what `Write`
    // turns into a deletion.
    for (const auto& [key, value] : _values) {
        _changedKeys.insert(key);
    }
    _values.clear();
}

bool KeyValueFile::Flush() {
    // Even with nothing new, so that the player hears at the first save that nothing will be kept. A disk that was
    // full may have room again.
    if (_isReadOnly && !(_problem == StorageProblem::NoRoom && ReopenToWrite())) {
        NoteFailure(_problem.value_or(StorageProblem::ReadOnly), "the file may only be read");
        return false;
    }
    if (_changedKeys.empty()) {
        return true;
    }
    try {
        _database->Transaction([this] {
            for (const std::string& key : _changedKeys) {
                Write(key);
            }
        });
    } catch (const DatabaseError& error) {
        NoteFailure(Classify(error), error.what());
        return false;
    }
    // Reached only when the transaction has gone through; clearing any earlier would lose the keys
    // that a failed one has yet to write.
    _changedKeys.clear();
    _problem.reset();
    return true;
}

void KeyValueFile::NoteFailure(StorageProblem problem, const std::string& reason) {
    // Once for each run of failures: a full disk fails every save until space is freed.
    if (!_problem) {
        Console::Error(fmt::format("Cannot write {}: {}. The next save tries again.", _path.string(), reason));
    }
    _problem = problem;
}

void KeyValueFile::Open() {
    try {
        Load();
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) {
            // Whatever else kept it from writing, as a folder mounted to be read reports itself, counts as that.
            LoadToRead(error.what(), error.IsFull() ? StorageProblem::NoRoom : StorageProblem::ReadOnly);
            return;
        }
        try {
            SetAside(error.what());
        } catch (const std::filesystem::filesystem_error& cannotMove) {
            LoadToRead(cannotMove.what(), StorageProblem::ReadOnly);
            return;
        }
        // The damaged file has been moved away, so this creates an empty one.
        Load();
    }
}

void KeyValueFile::Load() {
    _values.clear();
    _database = OpenToWrite();
    ReadEntries();
}

std::unique_ptr<Database> KeyValueFile::OpenToWrite() const {
    auto database = std::make_unique<Database>(_path);
    // `value` has no declared type, so SQLite keeps it as it was bound: the text "12" does not
    // turn into a number.
    database->RunScript("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    return database;
}

bool KeyValueFile::ReopenToWrite() {
    try {
        _database = OpenToWrite();
    } catch (const DatabaseError&) {
        return false;
    }
    _isReadOnly = false;
    // What the file holds is what was read from it, or nothing; all that is held now goes in.
    for (const auto& [key, value] : _values) {
        // Keys deleted in the meantime are noted already, so the same flush removes them from the
        // file.
        _changedKeys.insert(key);
    }
    return true;
}

void KeyValueFile::LoadToRead(const std::string& reason, StorageProblem problem) {
    _isReadOnly = true;
    // Set before any flush, so `NoteFailure` does not log again what is logged below.
    _problem = problem;
    _values.clear();
    try {
        _database = std::make_unique<Database>(Database::OpenToRead(_path));
        ReadEntries();
        Console::Error(
            fmt::format("Cannot write {} ({}), so it is only read and changes are not kept.", _path.string(), reason));
    } catch (const DatabaseError& error) {
        _database.reset();
        // Reading may have stopped halfway, and a part of the entries must not pass for the whole.
        _values.clear();
        Console::Error(fmt::format("Cannot open {} ({}, then {}), so the game starts without it and keeps nothing.",
                                   _path.string(), reason, error.what()));
    }
}

void KeyValueFile::ReadEntries() {
    for (auto rows = _database->Query("SELECT key, kind, value FROM entries"); rows.Next();) {
        _values[rows.Text(0)] = ReadValue(rows, 2, static_cast<StoredKind>(rows.Integer(1)));
    }
}

void KeyValueFile::SetAside(std::string_view reason) {
    _database.reset();
    std::string aside;
    // Runs at least once, as `aside` starts empty, and stops at the first free name: with
    // ".damaged-1" taken it gives ".damaged-2".
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _path.string(), number);
    }
    std::filesystem::rename(_path, aside);
    std::error_code noJournal;
    // SQLite keeps recent writes in this file beside the database. Left behind, it would lie next
    // to the new database under the very name that one uses. There may be none, so an error is
    // ignored.
    std::filesystem::rename(_path.string() + "-wal", aside + "-wal", noJournal);
    _wasSetAside = true;
    Console::Error(fmt::format("{} is damaged ({}). It was kept as {}, and a new one takes its place.", _path.string(),
                               reason, aside));
}

void KeyValueFile::Write(const std::string& key) {
    const auto entry = _values.find(key);
    if (entry == _values.end()) {
        _database->Run("DELETE FROM entries WHERE key = ?", key);
        return;
    }
    const auto store = [&](const auto& value) {
        // The index is 0 for a text, 1 for an integer and 2 for a float, and `ReadEntries` casts
        // it back to `StoredKind`. Reordering the types of `Value` would make entries already
        // stored read as the wrong kind.
        _database->Run("REPLACE INTO entries VALUES (?, ?, ?)", key, entry->second.index(), value);
    };
    std::visit(store, entry->second);
}

}  // namespace Engine
