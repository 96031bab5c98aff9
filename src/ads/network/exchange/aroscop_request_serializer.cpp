/*
 * Turns a bid request into JSON by recursion. RequestValueToJson picks its branch by type at
 * compile time, and for a record it hands a RequestWriter to `Visit`, which calls back with each
 * member named there. The writer fills an object that its caller owns, so it must not outlive that
 * object.
 */
#include "ads/network/exchange/aroscop_request_serializer.h"

#include <type_traits>

#include "engine/data/json.h"

namespace Torvane {

namespace {

template <class T>
Engine::Json RequestValueToJson(const T& value);

/// Writes the members that a record names in its `Visit`.
class RequestWriter {
public:
    explicit RequestWriter(Engine::Json& object) : _object(object) {}

    // The compiler prefers this overload for optionals, so an empty one adds no key, while a
    // present but empty list still goes out as [].
    template <class T>
    void operator()(const char* name, const std::optional<T>& value) {
        if (value) {
            _object.Set(name, RequestValueToJson(*value));
        }
    }

    template <class T>
    void operator()(const char* name, const T& value) {
        _object.Set(name, RequestValueToJson(value));
    }

private:
    Engine::Json& _object;
};

template <class T>
Engine::Json RequestValueToJson(const T& value) {
    // Text has to be tested before the begin() branch, because a std::string has begin() too and
    // would be taken for a list.
    if constexpr (std::is_same_v<T, std::string>) {
        return Engine::Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Engine::Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, int>) {
        return Engine::Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Engine::Json(value);
    } else if constexpr (requires { value.begin(); }) {
        Engine::Json items = Engine::Json::Array();
        for (const auto& item : value) {
            items.Add(RequestValueToJson(item));
        }
        return items;
    } else {
        Engine::Json object = Engine::Json::Object();
        RequestWriter writer(object);
        // The records name their members for reading and writing alike; writing changes nothing.
        const_cast<T&>(value).Visit(writer);
        return object;
    }
}

}  // namespace

std::string AroscopRequestSerializer::Serialize(const OpenRtb::BidRequest& request) const {
    return RequestValueToJson(request).ToIndentedString();
}

}  // namespace Torvane
