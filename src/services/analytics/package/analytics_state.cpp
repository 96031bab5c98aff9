/*
 * Turns the pipeline's saved state and its queued events into JSON and back. Writing puts absent
 * values down as null and times in UTC; reading goes through small helpers that throw on a value
 * they cannot use, so a caller gets a whole state or an exception. The member names in each
 * `ToJson` have to match those in its `FromJson`, or files saved earlier no longer load. The rest
 * serves logging and queueing: a masked copy of the JSON for the log, and random ids.
 */
#include "services/analytics/package/analytics_state.h"

#include <stdexcept>

#include "engine/device/device.h"

namespace Tvn {

using Engine::Json;

namespace {

// An absent value is written as null, which `ReadOptionalGuid` and `ReadOptionalText` turn back
// into an empty optional.
Json OptionalToJson(const std::optional<Engine::Guid>& guid) {
    return guid ? Json(guid->ToString()) : Json();
}

Json OptionalToJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

std::optional<std::string> ReadOptionalText(const Json& json) {
    if (json.IsNull()) {
        return std::nullopt;
    }
    // Null was let through above, so a number, a list or an object ends here, and the exception
    // shows the value.
    if (!json.IsString()) {
        throw std::invalid_argument("not a text: " + json.ToString());
    }
    return json.AsString();
}

// For ids that must be there. One that may be null has to go through `ReadOptionalGuid`, which
// tests for null first.
Engine::Guid ReadGuid(const Json& json) {
    const std::optional<Engine::Guid> guid = Engine::Guid::TryParse(json.AsString());
    if (!guid) {
        throw std::invalid_argument("not a GUID: " + json.ToString());
    }
    return *guid;
}

std::optional<Engine::Guid> ReadOptionalGuid(const Json& json) {
    return json.IsNull() ? std::nullopt : std::optional(ReadGuid(json));
}

Engine::DateTime ReadTime(const Json& json) {
    const std::optional<Engine::DateTime> time = Engine::DateTime::TryParse(json.AsString());
    if (!time) {
        throw std::invalid_argument("not a date-time: " + json.ToString());
    }
    // The files hold times both with "Z" and with "+00:00"; after this step the rest of the code
    // can count on UTC.
    return time->ToUtc();
}

int32_t ReadInt(const Json& json) {
    // Refuses a fraction such as 1.5 instead of cutting it down to 1.
    if (!json.IsInteger()) {
        throw std::invalid_argument("not a whole number: " + json.ToString());
    }
    return json.AsInt();
}

/// Seven digits of ticks, without the zeros at the end.
std::string FractionText(const Engine::DateTime& time) {
    // The added 10,000,000 keeps the zeros at the front, and `substr(1)` drops its leading 1. A
    // rest of 500 ticks gives "10000500", then "0000500", and in the end ".00005"; a rest of 0
    // gives no fraction at all, not even the point.
    std::string digits = std::to_string(10'000'000 + time.Ticks() % 10'000'000).substr(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    return digits.empty() ? "" : "." + digits;
}

// `zone` is only appended, never computed, so it must be a way of writing UTC. The conversion
// comes first for that reason, and the date, the clock time and the fraction are all taken from
// the converted value.
std::string TimeText(const Engine::DateTime& time, std::string_view zone) {
    const Engine::DateTime utc = time.ToUtc();
    return utc.ToString("yyyy-MM-dd") + "T" + utc.ToString("HH:mm:ss") + FractionText(utc) + std::string(zone);
}

}  // namespace

std::string ToOffsetTimeText(const Engine::DateTime& time) {
    return TimeText(time, "+00:00");
}

std::string ToUtcTimeText(const Engine::DateTime& time) {
    return TimeText(time, "Z");
}

// An empty map becomes an empty object, not null.
Json ToJson(const TextMap& map) {
    Json json = Json::Object();
    for (const auto& [key, value] : map) {
        json.Set(key, value);
    }
    return json;
}

TextMap ToTextMap(const Json& json) {
    TextMap map;
    for (const Engine::JsonMember& member : json.Members()) {
        // Values that are not text are turned into text, and if a key comes twice the later value
        // wins.
        map[member.Key] = member.Value.ToText();
    }
    return map;
}

// The free function needs its `Tvn::` here, because inside the class the plain name finds this
// member instead.
Json CustomAnalyticsPersistentState::ToJson() const {
    return Json::Object({{"FirstSeen", ToUtcTimeText(FirstSeen)},
                         {"UserId", OptionalToJson(UserId)},
                         {"PermanentUserProperties", Tvn::ToJson(PermanentUserProperties)},
                         {"IsUserIdDirty", IsUserIdDirty},
                         {"LastTrackedVersion", OptionalToJson(LastTrackedVersion)},
                         {"StartVersion", OptionalToJson(StartVersion)},
                         {"LastSessionId", LastSessionId.ToString()},
                         {"LastSessionIndex", LastSessionIndex},
                         {"LastUploadError", OptionalToJson(LastUploadError)}});
}

CustomAnalyticsPersistentState CustomAnalyticsPersistentState::FromJson(const Json& json) {
    if (!json.IsObject()) {
        throw std::invalid_argument("the state is not an object");
    }
    // If one of the readers throws, no state is returned, so the caller's old state stays
    // untouched.
    return {.FirstSeen = ReadTime(json["FirstSeen"]),
            .UserId = ReadOptionalGuid(json["UserId"]),
            .PermanentUserProperties = ToTextMap(json["PermanentUserProperties"]),
            .IsUserIdDirty = json["IsUserIdDirty"].AsBool(),
            .LastTrackedVersion = ReadOptionalText(json["LastTrackedVersion"]),
            .StartVersion = ReadOptionalText(json["StartVersion"]),
            .LastSessionId = ReadGuid(json["LastSessionId"]),
            .LastSessionIndex = ReadInt(json["LastSessionIndex"]),
            .LastUploadError = ReadOptionalText(json["LastUploadError"])};
}

// Purchase values go into the file as they are; hiding them is left to `MaskPurchaseSecrets` when
// the JSON is logged.
Json AnalyticsEventState::ToJson() const {
    return Json::Object({{"Id", Id.ToString()},
                         {"EventName", EventName},
                         {"SessionId", SessionId.ToString()},
                         {"UserId", OptionalToJson(UserId)},
                         {"EventTime", ToOffsetTimeText(EventTime)},
                         {"UserProperties", Tvn::ToJson(UserProperties)},
                         {"EventProperties", Tvn::ToJson(EventProperties)},
                         {"RetryCount", RetryCount},
                         {"LastRequestTime", ToOffsetTimeText(LastRequestTime)}});
}

AnalyticsEventState AnalyticsEventState::FromJson(const Json& json) {
    // The object test comes first, so members are looked up only in an object. `LoadEvent` relies
    // on this throw: it passes null for text that is not JSON.
    if (!json.IsObject() || !json["EventName"].IsString()) {
        throw std::invalid_argument("the event is not an object with a name");
    }
    return {.Id = ReadGuid(json["Id"]),
            .EventName = json["EventName"].AsString(),
            .SessionId = ReadGuid(json["SessionId"]),
            .UserId = ReadOptionalGuid(json["UserId"]),
            .EventTime = ReadTime(json["EventTime"]),
            .UserProperties = ToTextMap(json["UserProperties"]),
            .EventProperties = ToTextMap(json["EventProperties"]),
            .RetryCount = ReadInt(json["RetryCount"]),
            .LastRequestTime = ReadTime(json["LastRequestTime"])};
}

}  // namespace Tvn

namespace Tvn {

// Takes its argument by value and works on that copy, calling itself for nested objects and lists.
// In {"EventProperties": {"receipt": "abc"}} the first call finds no secret key and goes down one
// level, where "abc" becomes "***".
Json MaskPurchaseSecrets(Json json) {
    if (json.IsObject()) {
        for (Engine::JsonMember& member : json.EditMembers()) {
            const bool isSecret = member.Key == "receipt" || member.Key == "signature";
            // A secret key hides its whole value, whatever its kind, so there is no need to go
            // further down.
            member.Value = isSecret ? Json("***") : MaskPurchaseSecrets(std::move(member.Value));
        }
    } else if (json.IsArray()) {
        for (Json& item : json.EditItems()) {
            item = MaskPurchaseSecrets(std::move(item));
        }
    }
    return json;
}

}  // namespace Tvn

namespace Tvn {

// The text must hold at least 32 hexadecimal digits. The first 16 give one half of the id and the
// next 16 the other, and 16 digits are exactly 64 bits, so `stoull` cannot overflow.
Engine::Guid NewAnalyticsGuid() {
    const std::string digits = Engine::Device::NewSecret();
    return Engine::Guid::FromRandomBits(std::stoull(digits.substr(0, 16), nullptr, 16),
                                        std::stoull(digits.substr(16, 16), nullptr, 16));
}

}  // namespace Tvn
