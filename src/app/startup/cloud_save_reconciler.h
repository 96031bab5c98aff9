#pragma once

#include "backend/records/save_data_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

class ISaveStorage;

/// Decides at start-up between the local save and the player's cloud saves, as the backend lists them: the first one
/// listed is the player's, a local save goes up when the cloud has none, and a cloud save comes down when it has gone
/// further, or is marked for forced use. Equal levels keep the local save.
class CloudSaveReconciler {
public:
    /// The local save, or none; it must outlast the reconciler.
    CloudSaveReconciler(ISaveStorage* localSave, bool updateLocalSaveOnStartup);

    /// Remembers the id of the player's cloud save in the login record and gives the save to adopt, if any. A local
    /// save that the cloud lacks is uploaded first, and the promise waits for it.
    Promise<std::optional<SaveDataDescription>> Choose(Owner& owner, const std::vector<SaveDataDescription>& saves);
    /// Makes the cloud save the local one when it should replace it.
    void Adopt(const std::optional<SaveDataDescription>& save);

private:
    Promise<std::optional<SaveDataDescription>> UploadLocalSave(Owner& owner);
    bool IsAdoptionAllowed();
    bool ShouldReplaceLocal(const SaveDataDescription& save, int localLevel, int cloudLevel) const;

    ISaveStorage* _localSave;
    bool _updateLocalSaveOnStartup;
};

}  // namespace Game
