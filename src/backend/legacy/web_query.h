#pragma once

#include <stdexcept>

#include "backend/legacy/legacy_responses.h"
#include "core/prelude.h"
#include "core/web/async_web_request.h"
#include "engine/async/promise.h"
#include "engine/data/json.h"

namespace Game {

/// A reply of the older server whose envelope reads "error": true; the message is its "error_message".
class LegacyServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Form posts to the older server and the reading of its replies.
///
///     WebQuery::QueryJSONObject<std::string>(host, url + "/user/get_save_data", fields).Then(this, &Import::Offer);
class WebQuery {
public:
    /// Seconds until a request is given up, so that a server that hangs holds up nothing for long.
    static constexpr int DefaultTimeout = 30;

    static Promise<std::string> Query(Owner& host, const std::string& url, const WebFormFields& fields);
    /// Rejects with the reader's failure for a reply that is not JSON.
    static Promise<Json> QueryJSON(Owner& host, const std::string& url, const WebFormFields& fields);

    template <class T>
    static Promise<T> QueryJSONObject(Owner& host, const std::string& url, const WebFormFields& fields) {
        return Promise<T>(Query(host, url, fields).Then(&host, [](const std::string& text) {
            const auto reply = FromJson<ResultContainer<T>>(Json::Parse(text), Strictness::Lenient);
            if (reply.error) {
                throw LegacyServerError(reply.error_message);
            }
            return reply.data;
        }));
    }

    /// Also rejects, with "Validation error!", a reply whose data lacks what `T::IsValid` asks for.
    template <class T>
    static Promise<T> QueryJSONObjectAndValidate(Owner& host, const std::string& url, const WebFormFields& fields) {
        return Promise<T>(QueryJSONObject<T>(host, url, fields).Then(&host, [](const T& data) {
            if (!data.IsValid()) {
                throw LegacyServerError("Validation error!");
            }
            return data;
        }));
    }

    /// "?key=value&...", each key and value percent-encoded except for the unreserved characters.
    static std::string ToQueryString(const WebFormFields& fields);
};

}  // namespace Game
