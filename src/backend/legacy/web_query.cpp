/*
 * Posts forms with the shared time limit and returns the reply as text or parsed JSON.
 */
#include "backend/legacy/web_query.h"

#include "engine/data/encoding.h"

namespace Game {

Promise<std::string> WebQuery::Query(Owner& host, const std::string& url, const WebFormFields& fields) {
    return AsyncWebRequest::DownloadPost(host, url, fields, DefaultTimeout);
}

Promise<Json> WebQuery::QueryJSON(Owner& host, const std::string& url, const WebFormFields& fields) {
    return Promise<Json>(
        Query(host, url, fields).Then(&host, [](const std::string& text) { return Json::Parse(text); }));
}

std::string WebQuery::ToQueryString(const WebFormFields& fields) {
    std::string query = "?";
    for (const auto& [key, value] : fields) {
        // A size above 1 means that a pair is already there. "a" = "1" and "b" without a value
        // give "?a=1&b="; no fields give "?".
        if (query.size() > 1) {
            query += "&";
        }
        query += EscapeUrl(key) + "=" + EscapeUrl(value.value_or(""));
    }
    return query;
}

}  // namespace Game
