#include "core/web/web_mail_sender.h"

#include "core/logging/log.h"
#include "engine/async/routine.h"
#include "engine/net/http.h"

namespace Game {

using Engine::HttpResponse;

void WebMailSender::SendMail(Engine::Owner& host, std::string url, std::string subject, std::string body) {
    if (subject.empty() || body.empty()) {
        return;
    }
    host.StartRoutine(Post(std::move(url), std::move(subject), std::move(body)));
}

Engine::Routine WebMailSender::Post(std::string url, std::string subject, std::string body) {
    const HttpResponse response =
        co_await Engine::Http::Send(Engine::HttpRequest::PostForm(url, {{"subject", subject}, {"body", body}}));
    if (response.IsSuccess()) {
        Log::Trace(GameLogTag::Mail, "Send feedback email: " + response.Body);
    } else {
        Log::TraceWarning(GameLogTag::Mail, "Can't send feedback email, because of error: " + response.Body);
    }
}

}  // namespace Game
