/*
 * Builds the form for each endpoint of the older server and picks how strictly its reply is read.
 * Log-ins and registration go through `QueryJSONObjectAndValidate`, so a reply without a token
 * rejects. The save and mail calls use `QueryJSONObject`, which checks just the envelope's error,
 * and `SendMail` takes the raw text. No state is kept between calls; the caller passes host,
 * address and token each time.
 */
#include "backend/legacy/user_internal.h"

#include "backend/legacy/server_api.h"
#include "backend/legacy/web_query.h"

namespace Game {

namespace {

// Form values are texts, so the number is converted once, to "3". It is made from a compile-time
// constant and so does not depend on the start-up order of other files.
const std::string ApiVersion = std::to_string(ServerApi::ApiVersion);

// Drops the name, which matters only to the validation that has run before.
Promise<std::string> TokenOf(const Promise<UserAuthenticatedResponse>& reply, Owner& host) {
    return Promise<std::string>(
        reply.Then(&host, [](const UserAuthenticatedResponse& user) { return user.access_token; }));
}

}  // namespace

Promise<std::string> UserInternal::Register(Owner& host, const std::string& url, const std::string& login,
                                            const std::string& password, const std::string& name,
                                            const std::string& language) {
    const WebFormFields fields = {
        {"login", login}, {"password", password}, {"name", name}, {"language", language}, {"api_version", ApiVersion}};
    // Unlike a log-in, registration asks only for a non-empty token in the reply, not for a name.
    return Promise<std::string>(
        WebQuery::QueryJSONObjectAndValidate<UserRegisterResponse>(host, url + "/user/register", fields)
            .Then(&host, [](const UserRegisterResponse& reply) { return reply.access_token; }));
}

Promise<std::string> UserInternal::Authentication(Owner& host, const std::string& url, const std::string& login,
                                                  const std::string& password) {
    // The log-ins differ in the path and in the names of two fields; everything else is in
    // `LogIn`.
    return LogIn(host, url, "/user/authenticate", "login", login, "password", password);
}

Promise<std::string> UserInternal::AuthenticationSteam(Owner& host, const std::string& url,
                                                       const std::string& steamUserID,
                                                       const std::string& steamAccessToken) {
    return LogIn(host, url, "/user/steam_authenticate", "steam_user_id", steamUserID, "steam_access_token",
                 steamAccessToken);
}

Promise<std::string> UserInternal::AuthenticationFacebook(Owner& host, const std::string& url,
                                                          const std::string& fbUserID,
                                                          const std::string& fbAccessToken) {
    return LogIn(host, url, "/user/facebook_authenticate", "fb_user_id", fbUserID, "fb_access_token", fbAccessToken);
}

Promise<std::string> UserInternal::AuthenticationGooglePlay(Owner& host, const std::string& url,
                                                            const std::string& gpUserId,
                                                            const std::string& gpAccessToken) {
    return LogIn(host, url, "/user/google_play_authenticate", "gp_user_id", gpUserId, "gp_access_token", gpAccessToken);
}

Promise<std::string> UserInternal::AuthenticationGameCenter(Owner& host, const std::string& url,
                                                            const std::string& gcUserId,
                                                            const std::string& gcAccessToken) {
    return LogIn(host, url, "/user/game_center_authenticate", "gc_user_id", gcUserId, "gc_access_token", gcAccessToken);
}

Promise<std::string> UserInternal::LogIn(Owner& host, const std::string& url, const std::string& path,
                                         const std::string& idField, const std::string& id,
                                         const std::string& tokenField, const std::string& token) {
    // For Steam this gives "steam_user_id", "steam_access_token" and "api_version" = "3", posted
    // to the address plus "/user/steam_authenticate". The field names are part of the server's
    // interface and differ per service, so a new service needs its own pair.
    const WebFormFields fields = {{idField, id}, {tokenField, token}, {"api_version", ApiVersion}};
    // Rejects with `LegacyServerError` when the envelope reports an error, or when the token or
    // the name is empty.
    return TokenOf(WebQuery::QueryJSONObjectAndValidate<UserAuthenticatedResponse>(host, url + path, fields), host);
}

Promise<std::string> UserInternal::GetSaveData(Owner& host, const std::string& url, const std::string& accessToken) {
    // The form asks for "gzip", and the text in "data" is returned as it came: nothing is unpacked
    // here, so that is left to the caller.
    const WebFormFields fields = {{"access_token", accessToken}, {"api_version", ApiVersion}, {"format", "gzip"}};
    return WebQuery::QueryJSONObject<std::string>(host, url + "/user/get_save_data", fields);
}

Promise<> UserInternal::SaveDataMigrated(Owner& host, const std::string& url, const std::string& accessToken,
                                         bool isMigrated) {
    // The flag travels as the word "true" or "false", since a form has no booleans.
    const WebFormFields fields = {
        {"access_token", accessToken}, {"api_version", ApiVersion}, {"is_migrated", isMigrated ? "true" : "false"}};
    // The reply's data is read as text and then dropped by the conversion to `Promise<>`; an error
    // in the envelope still rejects.
    return WebQuery::QueryJSONObject<std::string>(host, url + "/user/save_data_migrated", fields);
}

Promise<std::vector<MailDescription>> MailInternal::Get(Owner& host, const std::string& url,
                                                        const std::string& accessToken) {
    const WebFormFields fields = {{"access_token", accessToken}, {"api_version", ApiVersion}};
    // A reply without "data" gives an empty list, the same as a mailbox without mail.
    return WebQuery::QueryJSONObject<std::vector<MailDescription>>(host, url + "/mail/get", fields);
}

Promise<MailDescription> MailInternal::Take(Owner& host, const std::string& url, const std::string& accessToken,
                                            const std::string& mailId) {
    const WebFormFields fields = {{"access_token", accessToken}, {"mail_id", mailId}, {"api_version", ApiVersion}};
    // Nothing validates the mail: a reply without "data" and without an error resolves with a
    // default `MailDescription`.
    return WebQuery::QueryJSONObject<MailDescription>(host, url + "/mail/take", fields);
}

Promise<std::string> ServiceInternal::SendMail(Owner& host, const std::string& url, const std::string& subject,
                                               const std::string& body, const std::string& version) {
    const WebFormFields fields = {{"subject", subject}, {"body", body}, {"ty", version}, {"api_version", ApiVersion}};
    // Uses the plain `Query`, so an "error": true inside the reply does not reject; the caller
    // sees it only in the text. No access token is sent, so this works without a log-in.
    return WebQuery::Query(host, url + "/service/send_mail", fields);
}

}  // namespace Game
