#pragma once

#include <stdexcept>
#include <string>

namespace Server {

struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::string ETag;
    /// The player whose session made a backend call, so that the real-time channel knows whose events to wait for.
    /// It is not sent.
    std::string ProfileId;
};

/// Why a request failed. Clients test the numbers.
enum class Reason {
    BadRequest = 40001,
    UnknownOperation = 40002,
    AccessDenied = 40003,
    VersionMismatch = 40004,
    UnknownIdentity = 40206,
    DuplicateIdentityType = 40211,
    MergeProfiles = 40212,
    SessionExpired = 40303,
    TokenDoesNotMatchUser = 40307,
    MissingRecord = 40345,
    ReceiptRefused = 40360,
    PurchasePending = 40901,
    AlreadyConsumed = 40902,
    /// A player who sends private messages or mail faster than a person writes them.
    MessagingFlood = 42901,
    /// A player who posts to a team's chat faster than a person writes.
    ChatFlood = 42902,
    /// A player who files support issues faster than a person writes them.
    SupportFlood = 42903,
    InternalError = 50000,
};

/// Thrown to turn a request down. Whatever the request had written is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, Reason reason, const std::string& message)
        : std::runtime_error(message), _status(status), _reason(reason) {}

    /// {"status": 403, "reason_code": 40303, "status_message": "..."}
    Reply ToReply() const;
    int GetStatus() const { return _status; }

private:
    int _status;
    Reason _reason;
};

}  // namespace Server
