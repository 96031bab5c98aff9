#pragma once

#include <functional>
#include <string>

#include "engine/data/guid.h"

namespace Tvn {

class AnalyticsStateManager;
struct CustomAnalyticsSettings;

using UserIdChangedCallback = std::function<void(const Engine::Guid& userId)>;

/// Keeps the user id that the event receiver assigned, and marks it stale when one of the player's external
/// identities changes, so that the receiver can join the two.
class UserIdTracker {
public:
    UserIdTracker(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager,
                  UserIdChangedCallback onUserIdChanged);

    /// Before every user property write.
    void TryMarkUserIdAsDirty(const std::string& name, const std::string& value);
    /// On every answer that names a user id for this run's session, even an unchanged one.
    void AssignNewUserId(const Engine::Guid& userId);

private:
    void TryMarkUserIdAsDirtyUnsafe(const std::string& name, const std::string& value);

    const CustomAnalyticsSettings& _settings;
    AnalyticsStateManager& _stateManager;
    UserIdChangedCallback _onUserIdChanged;
};

}  // namespace Tvn
