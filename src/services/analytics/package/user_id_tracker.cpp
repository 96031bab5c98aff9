#include "services/analytics/package/user_id_tracker.h"

#include <array>
#include <string_view>

#include "engine/data/format.h"
#include "services/analytics/package/analytics_state_manager.h"
#include "services/analytics/package/custom_analytics_settings.h"
#include "services/analytics/package/user_properties.h"

namespace Tvn {

using Engine::Format;

namespace {

constexpr std::array<std::string_view, 6> ExternalIdentities = {
    UserProperties::AdvertisingId, UserProperties::FacebookId,   UserProperties::AppleId,
    UserProperties::BrainCloudId,  UserProperties::GooglePlayId, UserProperties::CrashlyticsId};

}  // namespace

UserIdTracker::UserIdTracker(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager,
                             UserIdChangedCallback onUserIdChanged)
    : _settings(settings), _stateManager(stateManager), _onUserIdChanged(std::move(onUserIdChanged)) {}

void UserIdTracker::TryMarkUserIdAsDirty(const std::string& name, const std::string& value) {
    _settings.Log().Guard([&] { TryMarkUserIdAsDirtyUnsafe(name, value); });
}

void UserIdTracker::TryMarkUserIdAsDirtyUnsafe(const std::string& name, const std::string& value) {
    if (std::ranges::find(ExternalIdentities, name) == ExternalIdentities.end()) {
        return;
    }
    CustomAnalyticsPersistentState& persistent = _stateManager.PersistentState();
    const auto known = persistent.PermanentUserProperties.find(name);
    if (known != persistent.PermanentUserProperties.end() && known->second == value) {
        return;
    }
    persistent.PermanentUserProperties[name] = value;
    persistent.IsUserIdDirty = true;
    const int revision = ++_stateManager.RuntimeState().UserIdRevision;
    _settings.Log().Write(AnalyticsLogType::Log,
                          Format("UserIdTracker.TryMarkUserIdAsDirtyUnsafe: value for property '{0}' was changed, "
                                 "mark current UserId as dirty, update revision to {1}",
                                 name, revision));
    _stateManager.SavePersistentState();
}

void UserIdTracker::AssignNewUserId(const Engine::Guid& userId) {
    CustomAnalyticsPersistentState& persistent = _stateManager.PersistentState();
    const int revision = _stateManager.RuntimeState().UserIdRevision + 1;
    _settings.Log().Write(AnalyticsLogType::Log,
                          Format("UserIdTracker.AssignNewUserId: update UserID to '{0}', reset dirty marker, update "
                                 "revision to {1}",
                                 userId.ToString(), revision));
    persistent.IsUserIdDirty = false;
    persistent.UserId = userId;
    _stateManager.RuntimeState().UserIdRevision = revision;
    _stateManager.SavePersistentState();
    if (_onUserIdChanged) {
        _onUserIdChanged(userId);
    }
}

}  // namespace Tvn
