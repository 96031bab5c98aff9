/*
 * Runs cloud scripts by name and hands back their raw reply, with feedback mail as one such
 * script. Argument text is parsed before the call, so malformed JSON ends as a rejected promise
 * and never reaches the backend.
 */
#include "backend/adapters/brain_cloud_script_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/parsing/bc_response_parser.h"
#include "backend/parsing/reply_reader.h"

namespace Game {

Promise<std::string> BrainCloudScriptExtensions::RunScriptPromise(Services::IBackendClient& script,
                                                                  std::string_view scriptName,
                                                                  std::string_view jsonData) {
    Promise<std::string> reply;
    try {
        // An empty text bypasses the parser and becomes a default Json value.
        const Json data = jsonData.empty() ? Json() : ReplyReader::Parse(jsonData);
        script.RunScript(scriptName, data, BackendCall::Settle(reply));
    } catch (const BcParseError&) {
        reply.Reject(std::current_exception());
    }
    return reply;
}

Promise<> BrainCloudScriptExtensions::SendFeedbackMailPromise(Services::IBackendClient& wrapper,
                                                              std::string_view subject, std::string_view body) {
    const Json mail = Json::Object({{"subject", subject}, {"body", body}});
    return BackendCall::Read(RunScriptPromise(wrapper, "service_send_mail", mail.ToString()),
                             [](const std::string& reply) {
                                 // A reply only shows that the script ran; its own success flag
                                 // tells whether the mail went out.
                                 if (!BcResponseParser::ParseScriptResult(reply).success) {
                                     throw std::runtime_error(reply);
                                 }
                             });
}

}  // namespace Game
