#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "server/reply.h"
#include "server/transport/http_listener.h"

namespace Server {

class ContentFolder;
class Storage;

/// The survey service that the shipped survey list points at: a questionnaire page in the player's language, the answer
/// that its form posts, and a page of thanks. Answers are anonymous: the game opens the page as the survey list gives
/// it, and marks the survey taken itself, so it offers each survey once.
///
///     GET  /survey/<id>?lang=ru   the page; without "lang" the browser's first language, English unless Russian
///     POST /survey/<id>           the form: "favourite", "difficulty", "comment"?, "lang"?
///     GET  /survey/<id>/answers   {"answers": [...]}, oldest first, with "Authorization: Bearer <operator key>"
///
/// A survey's pages lie in the content folder as "global/survey/pages/<id>.<language>.html".
class SurveyDesk {
public:
    static constexpr std::string_view Prefix = "/survey/";

    SurveyDesk(const ContentFolder& content, Storage& storage, std::string operatorKey,
               std::function<std::int64_t()> clock)
        : _content(content), _storage(storage), _operatorKey(std::move(operatorKey)), _clock(std::move(clock)) {}

    /// `request.Path` still begins with the prefix.
    Reply Answer(const IncomingRequest& request) const;

private:
    Reply Route(const IncomingRequest& request) const;
    Reply ShowSurvey(const std::string& survey, const IncomingRequest& request) const;
    Reply TakeAnswer(const std::string& survey, const IncomingRequest& request) const;
    Reply ReadAnswers(const std::string& survey, const IncomingRequest& request) const;
    Reply Page(const std::string& path) const;

    const ContentFolder& _content;
    Storage& _storage;
    std::string _operatorKey;
    std::function<std::int64_t()> _clock;
};

}  // namespace Server
