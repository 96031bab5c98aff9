#pragma once

#include "save/storage/save_storage.h"

namespace Game {

/// One save profile.
struct SaveStorageReference {
    std::string DisplayName;  ///< The entry of the preferences store that holds it.
    std::string FileName;     ///< Its identity.

    void Describe(Fields& fields) {
        fields("DisplayName", DisplayName);
        fields("FileName", FileName);
    }

    bool operator==(const SaveStorageReference&) const = default;
};

/// Owns the player's save and writes it to the device.
///
///     _saveManager->GetActiveStorage().SetCoinCount(coins);
///     _saveManager->Save();
class ISaveManager {
public:
    virtual ~ISaveManager() = default;

    /// Never keep it: a cloud save replaces the container. Throws while there is no active profile.
    virtual ISaveStorage& GetActiveStorage() = 0;
    virtual ISaveStorage& GetCommonStorage() = 0;

    /// Writes at the end of the frame, once however often it is asked, or else right now.
    virtual void Save(bool forceNow = false) = 0;
    /// Forgets everything in memory and loads again.
    virtual void Reload() = 0;
    /// Replaces the local save, but for the lives, by a save text. An unreadable text is logged, changes nothing and
    /// answers false, so that a caller can keep its own state as it was.
    virtual bool AcceptSaveData(std::string_view data) = 0;
    /// The container as compact JSON, with '_' for every '.' in its keys.
    virtual std::string ValidateSaveData(const ISaveStorage& storage) const = 0;

    // Profiles

    /// Adds an empty profile without activating or writing it.
    virtual SaveStorageReference CreateStorage(const std::string& displayName) = 0;
    virtual SaveStorageReference CreateStorage(const std::string& displayName, const std::string& fileName) = 0;
    virtual void RemoveStorage(const std::string& fileName) = 0;
    virtual void SetActiveStorage(const std::string& fileName) = 0;
    virtual std::optional<SaveStorageReference> GetActiveStorageReference() const = 0;
    virtual std::vector<SaveStorageReference> GetAvailableStorageReferences() const = 0;

    /// The profiles as they are stored, in the form of `SerializablePreferences`.
    virtual std::string GetSerializablePreferencesAsBytes() const = 0;
    /// What an earlier version left in the store, in lower case; usually empty.
    virtual std::string GetSaveChannel() const = 0;
};

}  // namespace Game
