#pragma once

#include <optional>
#include <string>

#include "engine/net/http.h"

namespace Tvn {

/// One request of `WebRequestManager` on its way.
struct WebRequest {
    /// The name of the implementation that carries the requests.
    static constexpr std::string_view EngineMode = "Engine";

    std::optional<Engine::HttpCall> Call;

    bool IsValid() const { return Call.has_value(); }
    std::string Url() const { return Call ? Call->GetUrl() : std::string(); }
    std::string Mode() const { return Call ? std::string(EngineMode) : std::string(); }

    /// "IsValid: True, Mode: 'Engine', Url: '...'"
    std::string ToString() const;
};

}  // namespace Tvn
