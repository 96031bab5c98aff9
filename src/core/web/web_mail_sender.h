#pragma once

#include <string>

namespace Engine {
class Owner;
class Routine;
}  // namespace Engine

namespace Game {

/// Sends the player's feedback, without a result: the form {"subject", "body"} goes to the mail endpoint as a POST.
class WebMailSender {
public:
    /// Sends nothing when the subject or the body is empty.
    static void SendMail(Engine::Owner& host, std::string url, std::string subject, std::string body);

private:
    static Engine::Routine Post(std::string url, std::string subject, std::string body);
};

}  // namespace Game
