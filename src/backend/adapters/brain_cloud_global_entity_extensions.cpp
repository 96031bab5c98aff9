/*
 * Fetches and deletes server mails by running one script for each task. The request is built as
 * JSON and handed over as text, and the choice of mails is left to the script, with no filtering
 * on this side.
 */
#include "backend/adapters/brain_cloud_global_entity_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/parsing/bc_response_parser.h"
#include "backend/records/user_description.h"

namespace Game {

Promise<std::vector<MailDescription>> BrainCloudGlobalEntityExtensions::InternalMailGetPromise(
    Services::IBackendClient& wrapper, const UserDescription& user, std::string_view teamId, std::string_view language,
    std::string_view country) {
    // All five keys are sent each time; an empty `teamId` goes out as an empty "groupId" and is
    // not left out.
    const Json request = Json::Object({{"profileId", user.id},
                                       {"lastLevel", user.last_level},
                                       {"groupId", teamId},
                                       {"language", language},
                                       {"country", country}});
    return BackendCall::Read(BrainCloudScriptExtensions::RunScriptPromise(wrapper, "mail/mail_get", request.ToString()),
                             BcResponseParser::ParseInternalMails);
}

Promise<> BrainCloudGlobalEntityExtensions::InternalMailDeletePromise(Services::IBackendClient& wrapper,
                                                                      std::string_view entityId) {
    const Json request = Json::Object({{"entityId", entityId}});
    // The empty callback drops the reply's text, so a caller learns that the script ran, not what
    // it answered.
    return BackendCall::Read(
        BrainCloudScriptExtensions::RunScriptPromise(wrapper, "mail/mail_delete", request.ToString()),
        [](const std::string&) {});
}

}  // namespace Game
