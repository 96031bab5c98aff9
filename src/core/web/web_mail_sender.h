#pragma once

#include <string>

namespace Engine {
class Owner;
class Routine;
}  // namespace Engine

namespace Game {

/// Sends the player's feedback, without a result.
///
/// A web address receives the form {"subject", "body"} as a POST; a mail address ("mailto:") is handed to the
/// device's mail program with the subject and body filled in.
class WebMailSender {
public:
    /// Sends nothing when the subject or the body is empty.
    static void SendMail(Engine::Owner& host, std::string url, std::string subject, std::string body);

private:
    static Engine::Routine Post(std::string url, std::string subject, std::string body);
    static void OpenMailLink(const std::string& url, const std::string& subject, const std::string& body);
};

}  // namespace Game
