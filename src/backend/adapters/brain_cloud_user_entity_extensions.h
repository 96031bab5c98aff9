#pragma once

#include "backend/records/save_data_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// The records that the logged-in player owns on the backend, above all the cloud save: an entity of type
/// "save_data" holding {"forceUse": false, "saveData": the save}.
class BrainCloudUserEntityExtensions {
public:
    static constexpr std::string_view SaveDataType = "save_data";

    // Any entity; `jsonData` is JSON text

    /// Other players may read it. Resolves with the raw reply.
    static Promise<std::string> EntityCreatePromise(Services::IBackendClient& wrapper, std::string_view entityType,
                                                    std::string_view jsonData);
    static Promise<std::string> EntityListPromise(Services::IBackendClient& wrapper, std::string_view entityType);
    /// Those of the profile that holds the identity, such as "Facebook" or "Google".
    static Promise<std::string> EntityListByAuthPromise(Services::IBackendClient& wrapper, std::string_view id,
                                                        std::string_view authType, std::string_view entityType);
    /// Replaces the data whatever its version; the access list stays.
    static Promise<> EntityUpdatePromise(Services::IBackendClient& wrapper, std::string_view entityId,
                                         std::string_view entityType, std::string_view jsonData);

    // The cloud save; `saveData` is the save's JSON text

    /// The new entity's id.
    static Promise<std::string> SaveDataCreatePromise(Services::IBackendClient& wrapper, std::string_view saveData);
    /// The player's own; none when the reply cannot be read.
    static Promise<std::vector<SaveDataDescription>> SaveDataSearchPromise(Services::IBackendClient& wrapper);
    static Promise<std::vector<SaveDataDescription>> SaveDataSearchFacebookPromise(Services::IBackendClient& wrapper,
                                                                                   std::string_view facebookId);
    static Promise<std::vector<SaveDataDescription>> SaveDataSearchGooglePlayPromise(Services::IBackendClient& wrapper,
                                                                                     std::string_view googlePlayId);
    static Promise<std::vector<SaveDataDescription>> SaveDataSearchSteamPromise(Services::IBackendClient& wrapper,
                                                                                std::string_view steamId);
    static Promise<std::vector<SaveDataDescription>> SaveDataSearchGameCenterPromise(Services::IBackendClient& wrapper,
                                                                                     std::string_view gameCenterId);
    static Promise<std::vector<SaveDataDescription>> SaveDataSearchApplePromise(Services::IBackendClient& wrapper,
                                                                                std::string_view appleId);
    static Promise<> SaveDataUpdatePromise(Services::IBackendClient& wrapper, std::string_view saveId,
                                           std::string_view saveData);

private:
    static Promise<std::vector<SaveDataDescription>> SaveDataSearchExternal(Services::IBackendClient& wrapper,
                                                                            std::string_view id,
                                                                            std::string_view authType);
    /// {"forceUse": false, "saveData": the save as an object}. Throws for a save that is not a JSON object.
    static std::string MakeSaveEntityData(std::string_view saveData);
};

}  // namespace Game
