#include "services/backend/backend_client.h"

#include "engine/base/guarded.h"

namespace Services {

using Engine::Json;

BackendCallbacks::BackendCallbacks(const Engine::Owner* owner, Success onSuccess, Failure onFailure)
    : _lifetime(owner->GetLifetime()), _onSuccess(std::move(onSuccess)), _onFailure(std::move(onFailure)) {}

void BackendCallbacks::Succeed(const std::string& reply) const {
    if (_lifetime.IsAlive() && _onSuccess) {
        Engine::Guarded([&] { _onSuccess(reply); });
    }
}

void BackendCallbacks::Fail(const BackendFailure& failure) const {
    if (_lifetime.IsAlive() && _onFailure) {
        Engine::Guarded([&] { _onFailure(failure); });
    }
}

void IBackendClient::RunScript(std::string_view name, Json data, BackendCallbacks callbacks) {
    Call("script/run", Json::Object({{"scriptName", name}, {"scriptData", std::move(data)}}), std::move(callbacks));
}

void IBackendClient::CreateEntity(std::string_view type, Json data, Json accessList, BackendCallbacks callbacks) {
    Call("entity/create",
         Json::Object({{"entityType", type}, {"data", std::move(data)}, {"acl", std::move(accessList)}}),
         std::move(callbacks));
}

void IBackendClient::ListEntities(std::string_view type, BackendCallbacks callbacks) {
    Call("entity/list", Json::Object({{"entityType", type}}), std::move(callbacks));
}

void IBackendClient::UpdateEntity(std::string_view id, std::string_view type, Json data, int version,
                                  BackendCallbacks callbacks) {
    Call("entity/update",
         Json::Object({{"entityId", id}, {"entityType", type}, {"data", std::move(data)}, {"version", version}}),
         std::move(callbacks));
}

void IBackendClient::ProcessStatistics(Json rules, BackendCallbacks callbacks) {
    Call("statistics/process", Json::Object({{"statistics", std::move(rules)}}), std::move(callbacks));
}

}  // namespace Services
