/*
 * Stores and finds user entities, and builds the save-data operations on top of them. JSON text
 * from callers passes through WithJson, which parses it before the client is called and turns a
 * parse error into a rejection. Saves are first wrapped by MakeSaveEntityData, then created or
 * updated like other entities. Searches list the profile's own saves directly, or go through a
 * cloud script when the saves belong to an external identity.
 */
#include "backend/adapters/brain_cloud_user_entity_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/parsing/bc_response_parser.h"
#include "backend/parsing/reply_reader.h"

namespace Game {

namespace {

// Passed in place of an entity version, so an update goes through whatever version is stored and
// the last writer wins.
constexpr int AnyVersion = -1;

/// Calls the client with the JSON text, or rejects the reply when the text is not JSON.
template <class Start>
Promise<std::string> WithJson(std::string_view jsonData, Start start) {
    Promise<std::string> reply;
    try {
        // Parsing and the call both happen before this function returns. That is why the callers'
        // lambdas may capture their string views and the client by reference. An empty text gets
        // no special treatment here, unlike in RunScriptPromise.
        start(ReplyReader::Parse(jsonData), BackendCall::Settle(reply));
    } catch (const BcParseError&) {
        // Errors in the text arrive the same way as backend failures, so callers need only one
        // failure path.
        reply.Reject(std::current_exception());
    }
    return reply;
}

}  // namespace

Promise<std::string> BrainCloudUserEntityExtensions::EntityCreatePromise(Services::IBackendClient& wrapper,
                                                                         std::string_view entityType,
                                                                         std::string_view jsonData) {
    return WithJson(jsonData, [&](Json data, Services::BackendCallbacks callbacks) {
        wrapper.CreateEntity(entityType, std::move(data), Json::Object({{"other", 1}}), std::move(callbacks));
    });
}

Promise<std::string> BrainCloudUserEntityExtensions::EntityListPromise(Services::IBackendClient& wrapper,
                                                                       std::string_view entityType) {
    Promise<std::string> reply;
    wrapper.ListEntities(entityType, BackendCall::Settle(reply));
    return reply;
}

Promise<std::string> BrainCloudUserEntityExtensions::EntityListByAuthPromise(Services::IBackendClient& wrapper,
                                                                             std::string_view id,
                                                                             std::string_view authType,
                                                                             std::string_view entityType) {
    // The identity may belong to another profile than the one logged in, so a script does the
    // lookup instead of ListEntities.
    const Json arguments = Json::Object({{"externalId", id}, {"authType", authType}, {"entityType", entityType}});
    return BrainCloudScriptExtensions::RunScriptPromise(wrapper, "entity/entity_get_external", arguments.ToString());
}

Promise<> BrainCloudUserEntityExtensions::EntityUpdatePromise(Services::IBackendClient& wrapper,
                                                              std::string_view entityId, std::string_view entityType,
                                                              std::string_view jsonData) {
    return WithJson(jsonData, [&](Json data, Services::BackendCallbacks callbacks) {
        // The data given replaces what the update sends as a whole; nothing is merged with the
        // stored entity on this side.
        wrapper.UpdateEntity(entityId, entityType, std::move(data), AnyVersion, std::move(callbacks));
    });
}

Promise<std::string> BrainCloudUserEntityExtensions::SaveDataCreatePromise(Services::IBackendClient& wrapper,
                                                                           std::string_view saveData) {
    // MakeSaveEntityData runs before any promise exists, so its exception would escape to the
    // caller directly. The catch turns it into a rejection.
    try {
        return BackendCall::Read(
            EntityCreatePromise(wrapper, SaveDataType, MakeSaveEntityData(saveData)), [](const std::string& reply) {
                // From {"data": {"entityId": "abc"}} the caller receives "abc", the id that
                // SaveDataUpdatePromise later needs as its save id.
                return ReplyReader::Text(ReplyReader::Object(ReplyReader::Parse(reply), "data"), "entityId");
            });
    } catch (const BcParseError&) {
        return Promise<std::string>::Rejected(std::current_exception());
    }
}

Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchPromise(
    Services::IBackendClient& wrapper) {
    return BackendCall::Read(EntityListPromise(wrapper, SaveDataType), BcResponseParser::ParseSaveData);
}

Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchFacebookPromise(
    Services::IBackendClient& wrapper, std::string_view facebookId) {
    return SaveDataSearchExternal(wrapper, facebookId, "Facebook");
}

Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchGooglePlayPromise(
    Services::IBackendClient& wrapper, std::string_view googlePlayId) {
    return SaveDataSearchExternal(wrapper, googlePlayId, "Google");
}

Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchSteamPromise(
    Services::IBackendClient& wrapper, std::string_view steamId) {
    return SaveDataSearchExternal(wrapper, steamId, "Steam");
}

Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchGameCenterPromise(
    Services::IBackendClient& wrapper, std::string_view gameCenterId) {
    return SaveDataSearchExternal(wrapper, gameCenterId, "GameCenter");
}

Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchApplePromise(
    Services::IBackendClient& wrapper, std::string_view appleId) {
    return SaveDataSearchExternal(wrapper, appleId, "Apple");
}

Promise<> BrainCloudUserEntityExtensions::SaveDataUpdatePromise(Services::IBackendClient& wrapper,
                                                                std::string_view saveId, std::string_view saveData) {
    // As in SaveDataCreatePromise, a save that cannot be wrapped is reported through the promise,
    // and no update is sent.
    try {
        return EntityUpdatePromise(wrapper, saveId, SaveDataType, MakeSaveEntityData(saveData));
    } catch (const BcParseError&) {
        return Promise<>::Rejected(std::current_exception());
    }
}

// Shared by the platform searches, which differ only in the type text. The reply comes from a
// script, so it needs ParseExternalSaveData and not the parser used for the profile's own list.
Promise<std::vector<SaveDataDescription>> BrainCloudUserEntityExtensions::SaveDataSearchExternal(
    Services::IBackendClient& wrapper, std::string_view id, std::string_view authType) {
    return BackendCall::Read(EntityListByAuthPromise(wrapper, id, authType, SaveDataType),
                             BcResponseParser::ParseExternalSaveData);
}

std::string BrainCloudUserEntityExtensions::MakeSaveEntityData(std::string_view saveData) {
    Json save = ReplyReader::Parse(saveData);
    // Valid JSON such as [1, 2] or 5 parses without error, so the shape has to be checked
    // separately before it is stored as a save.
    if (!save.IsObject()) {
        throw BcParseError("The save is not a JSON object");
    }
    // A save {"level": 3} becomes {"forceUse": false, "saveData": {"level": 3}}. Creating and
    // updating both pass through here, so each update also writes "forceUse" back to false.
    return Json::Object({{"forceUse", false}, {"saveData", std::move(save)}}).ToString();
}

}  // namespace Game
