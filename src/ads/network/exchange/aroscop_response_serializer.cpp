/*
 * Builds a bid response from JSON text by recursion, the mirror of the request writer.
 * ResponseValueFromJson picks a branch by the wanted type, and for a record it passes a
 * ResponseReader to `Visit`, which looks up each named member and converts it. A mismatch throws
 * from any depth and unwinds the whole read, so no half-filled response comes out; TryDeserialize
 * turns that into an empty optional.
 */
#include "ads/network/exchange/aroscop_response_serializer.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "ads/common/ad_common_settings.h"
#include "engine/data/enum.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

namespace Torvane {

namespace {

[[noreturn]] void ThrowWrongType(const std::string& name, const char* expected) {
    throw std::invalid_argument("'" + name + "' is not " + expected);
}

int ReadInteger(const Engine::Json& json, const std::string& name) {
    const double value = json.AsDouble();
    // The range is checked before the cast because converting a double outside int's range is
    // undefined. 3.0 passes and gives 3, 3.5 differs from its floor of 3 and throws, and so does
    // 3000000000, which is above 2147483647.
    if (!json.IsNumber() || value != std::floor(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        ThrowWrongType(name, "an integer");
    }
    return static_cast<int>(value);
}

template <class T>
T ResponseValueFromJson(const Engine::Json& json, const std::string& name);

/// Reads the members that a record names in its `Visit`.
class ResponseReader {
public:
    explicit ResponseReader(const Engine::Json& object) : _object(object) {}

    // A missing member and an explicit null are treated alike: the optional is left as it was,
    // which is empty in a new record.
    template <class T>
    void operator()(const char* name, std::optional<T>& value) {
        if (const Engine::Json* member = Find(name); member && !member->IsNull()) {
            value = ResponseValueFromJson<T>(*member, name);
        }
    }

    template <class T>
    void operator()(const char* name, T& value) {
        if (const Engine::Json* member = Find(name); member && !member->IsNull()) {
            value = ResponseValueFromJson<T>(*member, name);
        }
    }

private:
    // Keys are compared in the order of Members(), so if two differ only in case the first one
    // wins. The pointer refers into the JSON object and lasts no longer than it.
    const Engine::Json* Find(std::string_view name) const {
        for (const Engine::JsonMember& member : _object.Members()) {
            if (Engine::EqualsIgnoreCase(member.Key, name)) {
                return &member.Value;
            }
        }
        return nullptr;
    }

    const Engine::Json& _object;
};

template <class T>
T ResponseValueFromJson(const Engine::Json& json, const std::string& name) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!json.IsString()) {
            ThrowWrongType(name, "a text");
        }
        return json.AsString();
    } else if constexpr (std::is_same_v<T, int>) {
        return ReadInteger(json, name);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!json.IsNumber()) {
            ThrowWrongType(name, "a number");
        }
        return json.AsFloat();
    } else if constexpr (std::is_enum_v<T>) {
        if (json.IsString()) {
            const std::optional<T> parsed = Engine::ParseEnum<T>(json.AsString(), true);
            if (!parsed) {
                ThrowWrongType(name, "a known code");
            }
            return *parsed;
        }
        // A numeric code is cast as it stands, even if no enumerator has that number, so code that
        // switches on such a value needs a branch for the rest.
        return static_cast<T>(ReadInteger(json, name));
    } else if constexpr (requires(T list) { list.push_back(list.front()); }) {
        // Anything with push_back and front counts as a list. std::string has both, which is why
        // text is handled in the first branch.
        if (!json.IsArray()) {
            ThrowWrongType(name, "a list");
        }
        T items;
        for (const Engine::Json& item : json.Items()) {
            // Items are read under the list's own name, so an error names the list and not the
            // position of the bad item.
            items.push_back(ResponseValueFromJson<typename T::value_type>(item, name));
        }
        return items;
    } else {
        if (!json.IsObject()) {
            ThrowWrongType(name, "an object");
        }
        // The record starts from its default member values, and these stay for members that the
        // JSON lacks.
        T record;
        ResponseReader reader(json);
        record.Visit(reader);
        return record;
    }
}

}  // namespace

OpenRtb::BidResponse AroscopResponseSerializer::Deserialize(const std::string& json) {
    return ResponseValueFromJson<OpenRtb::BidResponse>(Engine::Json::Parse(json), "response");
}

std::optional<OpenRtb::BidResponse> AroscopResponseSerializer::TryDeserialize(const std::string& json) const {
    try {
        return Deserialize(json);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AroscopResponseSerializer.TryDeserialize: invalid response format: '{0}', json = "
            "'{1}'",
            {std::string(exception.what()), json});
        _commonSettings.LogException(exception);
        return std::nullopt;
    }
}

}  // namespace Torvane
