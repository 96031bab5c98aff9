#pragma once

#include "core/prelude.h"
#include "engine/data/json.h"

namespace Game {

/// The user properties that go with every analytics event, each under a key, as one JSON object.
class AnalyticsUserProperties {
public:
    bool Has(std::string_view key) const { return _properties.Contains(key); }
    /// The text form of the property, or the fallback when there is none.
    std::string Get(std::string_view key, std::string_view fallback = {}) const {
        const Json* property = _properties.Find(key);
        return property ? property->ToText() : std::string(fallback);
    }
    void Set(std::string_view key, Json value) { _properties.Set(key, std::move(value)); }
    void Remove(std::string_view key) { _properties.Remove(key); }

    const Json& GetJson() const { return _properties; }

private:
    Json _properties = Json::Object();
};

}  // namespace Game
