#pragma once

#include <string_view>

#include "server/backend/call.h"

namespace Server {

/// What an endpoint answers: the envelope's "data", or a refusal that keeps what the call wrote, such as the count
/// of wrong passwords. A thrown `Refusal` undoes it instead.
struct LegacyAnswer {
    LegacyAnswer(Json data) : Data(std::move(data)) {}  // NOLINT: an endpoint mostly answers its data.

    static LegacyAnswer Refused(int status, std::string message) {
        LegacyAnswer answer{Json()};
        answer.Status = status;
        answer.Error = std::move(message);
        return answer;
    }

    Json Data;
    int Status = 200;
    /// Empty when the call succeeded.
    std::string Error;
};

/// One endpoint of the older server. The call's arguments are the form's fields, all texts.
///
///     const LegacyEndpoint passLevel("user/pass_level", PassLevel);
struct LegacyEndpoint {
    using Handler = LegacyAnswer (*)(const Call& call);

    LegacyEndpoint(std::string_view path, Handler handler);

    /// Nothing for an unknown path.
    static const LegacyEndpoint* Find(std::string_view path);

    Handler Run;
};

/// The user whose access token the call carries; refuses a missing or unknown one.
std::string RequireLegacyUser(const Call& call);

}  // namespace Server
