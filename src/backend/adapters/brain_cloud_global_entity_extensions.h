#pragma once

#include "backend/records/mail_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

struct UserDescription;

/// The server mail that the backend keeps among its global entities, each mail one entity, through the scripts that
/// choose the mails for a player and delete one.
class BrainCloudGlobalEntityExtensions {
public:
    /// The mails for the player, as "mail/mail_get" chooses them by the player's id, last level, team, language and
    /// country. The script's own "success" is not examined; a reply that cannot be read rejects.
    static Promise<std::vector<MailDescription>> InternalMailGetPromise(Services::IBackendClient& wrapper,
                                                                        const UserDescription& user,
                                                                        std::string_view teamId,
                                                                        std::string_view language,
                                                                        std::string_view country);
    /// Resolves whatever the script answers; only a failed run rejects.
    static Promise<> InternalMailDeletePromise(Services::IBackendClient& wrapper, std::string_view entityId);
};

}  // namespace Game
