#pragma once

#include <vector>

#include "backend/legacy/legacy_responses.h"
#include "backend/records/mail_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

/// The user endpoints of the older server. `url` is its address without a trailing slash; the requests run on `host`.
class UserInternal {
public:
    /// The new account's access token.
    static Promise<std::string> Register(Owner& host, const std::string& url, const std::string& login,
                                         const std::string& password, const std::string& name,
                                         const std::string& language);

    // Log-ins: the access token

    static Promise<std::string> Authentication(Owner& host, const std::string& url, const std::string& login,
                                               const std::string& password);
    static Promise<std::string> AuthenticationSteam(Owner& host, const std::string& url, const std::string& steamUserID,
                                                    const std::string& steamAccessToken);
    static Promise<std::string> AuthenticationFacebook(Owner& host, const std::string& url, const std::string& fbUserID,
                                                       const std::string& fbAccessToken);
    static Promise<std::string> AuthenticationGooglePlay(Owner& host, const std::string& url,
                                                         const std::string& gpUserId, const std::string& gpAccessToken);
    static Promise<std::string> AuthenticationGameCenter(Owner& host, const std::string& url,
                                                         const std::string& gcUserId, const std::string& gcAccessToken);

    // The save of those days

    /// The save as it was kept, or "migrated" once it was imported.
    static Promise<std::string> GetSaveData(Owner& host, const std::string& url, const std::string& accessToken);
    static Promise<> SaveDataMigrated(Owner& host, const std::string& url, const std::string& accessToken,
                                      bool isMigrated);

private:
    static Promise<std::string> LogIn(Owner& host, const std::string& url, const std::string& path,
                                      const std::string& idField, const std::string& id, const std::string& tokenField,
                                      const std::string& token);
};

/// The mail endpoints of the older server, which reads each mail with its fields' own names.
class MailInternal {
public:
    static Promise<std::vector<MailDescription>> Get(Owner& host, const std::string& url,
                                                     const std::string& accessToken);
    /// The mail that was taken.
    static Promise<MailDescription> Take(Owner& host, const std::string& url, const std::string& accessToken,
                                         const std::string& mailId);
};

/// The older server's letter to the game's makers.
class ServiceInternal {
public:
    /// The reply as it came.
    static Promise<std::string> SendMail(Owner& host, const std::string& url, const std::string& subject,
                                         const std::string& body, const std::string& version);
};

}  // namespace Game
