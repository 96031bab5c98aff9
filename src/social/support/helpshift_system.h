#pragma once

#include <string>
#include <vector>

#include "engine/async/promise.h"

namespace Game {

/// The customer-support service: its help pages and its conversation with the studio.
class IHelpshiftSystem {
public:
    virtual ~IHelpshiftSystem() = default;

    /// Opens the help pages.
    virtual void ShowFAQs() = 0;
    /// The unread support messages, for the settings window's badge.
    virtual int GetNotificationCount() const = 0;
    /// Files a request with the studio's support; true once it is filed.
    virtual Engine::Promise<bool> CreateIssue(const std::string& title, const std::string& message,
                                              const std::vector<std::string>& tags) = 0;
};

/// The unread count of the support messages has changed.
struct HelpshiftNotificationUpdatedSignal {};

}  // namespace Game
