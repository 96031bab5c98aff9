#pragma once

#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// Cloud scripts as promises.
class BrainCloudScriptExtensions {
public:
    /// The raw reply. `jsonData` is the script's argument as JSON text, empty when it takes none.
    static Promise<std::string> RunScriptPromise(Services::IBackendClient& script, std::string_view scriptName,
                                                 std::string_view jsonData);
    /// Mails the game's makers; a script that reports no success rejects with the whole reply.
    static Promise<> SendFeedbackMailPromise(Services::IBackendClient& wrapper, std::string_view subject,
                                             std::string_view body);
};

}  // namespace Game
