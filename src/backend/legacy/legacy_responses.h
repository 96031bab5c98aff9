/*
 * Describes the replies of the older server as types that the JSON reader fills through
 * `Describe`. `WebQuery` reads each enveloped reply into a `ResultContainer`, checks `error` and
 * hands on `data`; for types with `IsValid` it can also reject data that came without the needed
 * fields.
 */
#pragma once

#include <string>

#include "backend/records/user_description.h"
#include "core/prelude.h"
#include "engine/data/fields.h"

namespace Game {

/// A reply of the older server that must hold what the game needs of it.
class IResponseValidation {
public:
    virtual ~IResponseValidation() = default;

    virtual bool IsValid() const = 0;
};

/// Every reply of the older server: {"data", "error", "error_message"}. A missing key keeps its default.
template <class T>
struct ResultContainer {
    // Value-initialised, so a reply without "data" yields an empty or zero value instead of an
    // undefined one.
    T data{};
    bool error = false;
    std::string error_message;

    void Describe(Fields& fields) {
        fields("data", data);
        fields("error", error);
        fields("error_message", error_message);
    }
};

struct UserRegisterResponse final : IResponseValidation {
    std::string access_token;

    bool IsValid() const override { return !access_token.empty(); }
    void Describe(Fields& fields) { fields("access_token", access_token); }
};

struct UserAuthenticatedResponse final : IResponseValidation {
    std::string access_token;
    std::string name;

    // A log-in needs the name too: a reply with a token but an empty name is rejected.
    bool IsValid() const override { return !access_token.empty() && !name.empty(); }
    void Describe(Fields& fields) {
        fields("access_token", access_token);
        fields("name", name);
    }
};

struct UserGetResponse final : IResponseValidation {
    UserDescription user;

    bool IsValid() const override { return !user.id.empty() && !user.name.empty(); }
    // The keys lie directly in "data", not under a "user" key, though they fill the nested record.
    void Describe(Fields& fields) {
        fields("id", user.id);
        fields("name", user.name);
        fields("last_level", user.last_level);
        fields("medal_count", user.medal_count);
        fields("help_count", user.help_count);
        fields("avatar_url", user.avatar_url);
        fields("team_id", user.team_id);
        fields("team_name", user.team_name);
    }
};

}  // namespace Game
