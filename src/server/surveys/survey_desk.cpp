/*
 * Serves a survey's page, stores the form posted from it, and lists the stored answers to
 * operators. Answer turns what Route throws into a reply, so the steps below it refuse by
 * throwing. Route settles the survey's id and checks that its page exists before another step uses
 * the id. A posted form is checked whole before the transaction begins, and its answer is stored
 * as JSON text, which the listing parses again.
 */
#include "server/surveys/survey_desk.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "engine/data/encoding.h"
#include "engine/data/json.h"
#include "engine/data/utf8.h"
#include "server/content_folder.h"
#include "server/operator_key.h"
#include "server/storage/schema.h"
#include "server/storage/storage.h"

namespace Server {

namespace {

constexpr size_t MaxSurveyIdBytes = 64;
/// Well above what the form can fill in, with its longest comment escaped.
constexpr size_t MaxFormBytes = 8192;
// Counted in bytes after unescaping: 500 Cyrillic letters of two bytes each fill it.
constexpr size_t MaxCommentBytes = 1000;
// A longer list ends after the oldest 10,000, as the query sorts by ordinal.
constexpr std::int64_t MaxAnswersRead = 10'000;
constexpr std::string_view AnswersPath = "/answers";
constexpr std::string_view BearerPrefix = "Bearer ";
constexpr std::string_view FormType = "application/x-www-form-urlencoded";
constexpr std::string_view PagesFolder = "global/survey/pages/";
constexpr std::string_view ThanksPage = "global/survey/thanks";
// Compared exactly with the posted value, so the options of a page's form must use these words.
constexpr std::array<std::string_view, 4> Favourites = {"meadow", "orchard", "mill", "riverside"};
constexpr std::array<std::string_view, 5> Difficulties = {"1", "2", "3", "4", "5"};

// Written for each engine because the self-numbering column differs: SQLite fills an INTEGER
// PRIMARY KEY that an insert leaves out, while PostgreSQL needs an identity column. The index
// serves the listing, which picks one survey and sorts by ordinal.
const Schema surveysSchema("surveys", {{R"(
        CREATE TABLE IF NOT EXISTS survey_answers (
            ordinal INTEGER PRIMARY KEY, survey_id TEXT NOT NULL, answered_at BIGINT NOT NULL, answer TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS survey_answers_by_survey ON survey_answers (survey_id, ordinal))",
                                        R"(
        CREATE TABLE IF NOT EXISTS survey_answers (
            ordinal BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, survey_id TEXT NOT NULL,
            answered_at BIGINT NOT NULL, answer TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS survey_answers_by_survey ON survey_answers (survey_id, ordinal))"}});

using Form = std::map<std::string, std::string, std::less<>>;

Refusal Malformed(const std::string& message) {
    return {400, Reason::BadRequest, message};
}

// The id becomes part of a file path. As neither dots nor slashes are allowed, it cannot name a
// file outside the pages folder.
bool IsSurveyId(std::string_view id) {
    const auto isIdCharacter = [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= '0' && character <= '9') || character == '_';
    };
    return !id.empty() && id.size() <= MaxSurveyIdBytes && std::ranges::all_of(id, isIdCharacter);
}

/// Each field once; a repeated one would leave it open which of them the player meant.
Form ReadForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const size_t end = body.find('&');
        // Without an '&', `end` is npos and substr takes the rest. "a=1&b" gives "1" for a and the
        // empty text for b.
        const std::string_view pair = body.substr(0, end);
        const size_t equals = pair.find('=');
        const std::string value = equals == std::string_view::npos ? "" : Engine::UnescapeUrl(pair.substr(equals + 1));
        // Names are compared after unescaping, so "a=1&%61=2" counts as a repeat too.
        if (!form.emplace(Engine::UnescapeUrl(pair.substr(0, equals)), value).second) {
            throw Malformed("A field of the survey is given twice");
        }
        body = end == std::string_view::npos ? "" : body.substr(end + 1);
    }
    return form;
}

// Gives the value of the first match, still escaped, as a view into `query`, or an empty view when
// there is none. Requiring the '=' right after the name keeps "language=ru" from answering for
// "lang".
std::string_view ReadParameter(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        if (pair.starts_with(name) && pair.substr(name.size()).starts_with('=')) {
            return pair.substr(name.size() + 1);
        }
        query = end == std::string_view::npos ? "" : query.substr(end + 1);
    }
    return {};
}

/// Russian for a player who asks for it, by the page's own link or by the browser's first language; else English.
std::string_view PageLanguage(std::string_view asked, std::string_view accepted) {
    if (asked == "ru" || asked == "en") {
        return asked;
    }
    // An asked language other than the two gives English, whatever the browser prefers: "de" with
    // "ru-RU" is English, while nothing asked with "ru-RU" is Russian.
    return asked.empty() && accepted.starts_with("ru") ? "ru" : "en";
}

// The result is a view into the form, which must outlive it. A missing field is refused just like
// a wrong value.
std::string_view RequireChoice(const Form& form, std::string_view key, std::span<const std::string_view> choices) {
    const auto field = form.find(key);
    if (field == form.end() || std::ranges::find(choices, field->second) == choices.end()) {
        throw Malformed("The survey's field \"" + std::string(key) + "\" holds no choice of the page");
    }
    return field->second;
}

std::string ReadComment(const Form& form) {
    const auto field = form.find("comment");
    // The comment is optional: a missing one is stored as the empty text.
    const std::string comment = field == form.end() ? "" : field->second;
    if (comment.size() > MaxCommentBytes || !Engine::Utf8::IsValid(comment)) {
        throw Malformed("The survey's comment is too long or not text");
    }
    return comment;
}

// Also refuses the nameless field that ReadForm makes of a doubled separator, as in "a=1&&b=2".
void RefuseUnknownFields(const Form& form) {
    constexpr std::array<std::string_view, 4> known = {"favourite", "difficulty", "comment", "lang"};
    for (const auto& [key, value] : form) {
        if (std::ranges::find(known, key) == known.end()) {
            throw Malformed("The survey has no field \"" + key + "\"");
        }
    }
}

}  // namespace

Reply SurveyDesk::Answer(const IncomingRequest& request) const {
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        // A refusal brings its own status; another exception becomes a 500.
        return refusal.ToReply();
    } catch (const std::exception& exception) {
        return Refusal(500, Reason::InternalError, exception.what()).ToReply();
    }
}

Reply SurveyDesk::Route(const IncomingRequest& request) const {
    // "/survey/spring/answers" leaves "spring/answers" here, and "spring" once the ending is cut.
    // That the path begins with the prefix is a precondition, not checked here.
    std::string survey = request.Path.substr(Prefix.size());
    const bool isAnswers = survey.ends_with(AnswersPath);
    if (isAnswers) {
        survey.resize(survey.size() - AnswersPath.size());
    }
    // The English page decides whether a survey exists, for posts and listings too. The id is
    // checked first, since it goes into the path that is read.
    if (!IsSurveyId(survey) || !_content.Read(std::string(PagesFolder) + survey + ".en.html")) {
        throw Refusal(404, Reason::MissingRecord, "There is no such survey");
    }
    if (isAnswers) {
        if (request.Method != "GET") {
            throw Refusal(405, Reason::UnknownOperation, "The operators read a survey's answers");
        }
        return ReadAnswers(survey, request);
    }
    // HEAD gets the whole page here; the listener leaves the body out when it sends the reply.
    if (request.Method == "GET" || request.Method == "HEAD") {
        return ShowSurvey(survey, request);
    }
    if (request.Method != "POST") {
        throw Refusal(405, Reason::UnknownOperation, "A survey is read or answered");
    }
    return TakeAnswer(survey, request);
}

Reply SurveyDesk::ShowSurvey(const std::string& survey, const IncomingRequest& request) const {
    const std::string_view language =
        PageLanguage(ReadParameter(request.Query, "lang"), request.GetHeader("accept-language"));
    return Page(std::string(PagesFolder) + survey + "." + std::string(language) + ".html");
}

Reply SurveyDesk::TakeAnswer(const std::string& survey, const IncomingRequest& request) const {
    // Only the beginning is compared, as parameters such as a charset may follow the type.
    if (!request.GetHeader("content-type").starts_with(FormType)) {
        throw Refusal(415, Reason::BadRequest, "A survey is answered with its page's form");
    }
    if (request.Body.size() > MaxFormBytes) {
        throw Refusal(413, Reason::BadRequest, "The survey's answer is too long");
    }
    const Form form = ReadForm(request.Body);
    RefuseUnknownFields(form);
    const Engine::Json answer = Engine::Json::Object({{"favourite", RequireChoice(form, "favourite", Favourites)},
                                                      {"difficulty", RequireChoice(form, "difficulty", Difficulties)},
                                                      {"comment", ReadComment(form)}});
    const auto language = form.find("lang");
    // The work may run again after a conflict, so the answer is built outside it. Only the clock
    // is read anew, which gives the time of the attempt that commits.
    _storage.Transact([&](Transaction& store) {
        store.Run("INSERT INTO survey_answers (survey_id, answered_at, answer) VALUES (?, ?, ?)", survey, _clock(),
                  answer.ToString());
    });
    // The browser's language is not consulted here: a form without "lang" gets its thanks in
    // English.
    const std::string_view asked = language == form.end() ? "" : std::string_view(language->second);
    return Page(std::string(ThanksPage) + "." + std::string(PageLanguage(asked, "")) + ".html");
}

Reply SurveyDesk::ReadAnswers(const std::string& survey, const IncomingRequest& request) const {
    const std::string& authorization = request.GetHeader("authorization");
    // A header that is missing or of another scheme leaves the key empty, and IsOperatorKey
    // decides on that too.
    const std::string_view key = authorization.starts_with(BearerPrefix)
                                     ? std::string_view(authorization).substr(BearerPrefix.size())
                                     : std::string_view();
    if (!IsOperatorKey(_operatorKey, key)) {
        throw Refusal(403, Reason::AccessDenied, "Only the operators read a survey's answers");
    }
    Engine::Json answers = Engine::Json::Array();
    _storage.Read([&](Transaction& store) {
        // Starts afresh, since a repeated attempt would otherwise add its rows to those of the one
        // before.
        answers = Engine::Json::Array();
        for (auto rows = store.Query("SELECT answered_at, answer FROM survey_answers WHERE survey_id = ? "
                                     "ORDER BY ordinal LIMIT ?",
                                     survey, MaxAnswersRead);
             rows.Next();) {
            Engine::Json answer = Engine::Json::Parse(rows.Text(1));
            // The time is kept in a column of its own and joins the stored answer only here.
            answer.Set("answered_at", rows.Integer(0));
            answers.Add(std::move(answer));
        }
    });
    return {.Body = Engine::Json::Object({{"answers", answers}}).ToString()};
}

Reply SurveyDesk::Page(const std::string& path) const {
    std::optional<std::string> page = _content.Read(path);
    // Reached, for instance, when a survey has an English page but no Russian one.
    if (!page) {
        throw Refusal(404, Reason::MissingRecord, "There is no such page");
    }
    return {.Body = std::move(*page), .ContentType = "text/html; charset=utf-8"};
}

}  // namespace Server
