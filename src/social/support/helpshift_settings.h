#pragma once

#include <string>

namespace Engine {
class Fields;
}  // namespace Engine

namespace Game {

/// Where the support service is reached. The player's session tells the service who files an issue, so the write
/// token is not sent and no shared secret ships with the game; `ApiKey` and `TokenRead` are not read either.
struct HelpshiftSettings {
    std::string ApiKey;
    std::string DomainName;
    std::string AppId;
    /// The backend path of the service; issues go to `ApiUrl` + "/issues".
    std::string ApiUrl;
    std::string TokenRead;
    std::string TokenWrite;
    /// The help pages, with "{0}" for the language: "en" or "ru".
    std::string HelpCentreUrl;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
