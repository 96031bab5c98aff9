/*
 * Turns the service's JSON text into an EpomResponse. Small readers each look up one member by
 * name and either fill a field, leave its default when the member is absent or null, or throw on a
 * value of the wrong kind. TryDeserialize is the one place that catches, so a single bad member
 * discards the whole ad instead of giving a half-filled one. Whether the ad is usable is left to
 * the callers.
 */
#include "ads/network/epom/epom_response_serializer.h"

#include <stdexcept>

#include "ads/common/ad_common_settings.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Torvane {

namespace {

/// A member of the wrong type: the whole body is unreadable.
class EpomFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first member whose name matches decides, and a JSON null counts as absent. For {"type":
// null, "Type": "native"} the result is nullptr, since the search stops at the null. The pointer
// refers into the parsed document and must not outlive it.
const Engine::Json* FindMember(const Engine::Json& object, std::string_view name) {
    for (const Engine::JsonMember& member : object.Members()) {
        if (Engine::EqualsIgnoreCase(member.Key, name)) {
            return member.Value.IsNull() ? nullptr : &member.Value;
        }
    }
    return nullptr;
}

void RequireObject(const Engine::Json& value, std::string_view what) {
    if (!value.IsObject()) {
        throw EpomFormatError("'" + std::string(what) + "' is not an object");
    }
}

// Lenient about scalars: a number or a boolean is taken in its JSON text form, so an ad_id sent as
// 123 reads as "123". Arrays and objects throw.
void ReadText(const Engine::Json& object, std::string_view name, std::optional<std::string>& field) {
    const Engine::Json* value = FindMember(object, name);
    if (!value) {
        return;
    }
    if (value->IsArray() || value->IsObject()) {
        throw EpomFormatError("'" + std::string(name) + "' is not text");
    }
    field = value->IsString() ? value->AsString() : value->ToString();
}

// Accepts a JSON integer or a string that parses as one, so 250 and "250" give the same result,
// while 2.5 throws.
int64_t ReadWholeNumber(const Engine::Json& value, std::string_view name) {
    if (value.IsInteger()) {
        return value.AsInt64();
    }
    if (value.IsString()) {
        if (const auto number = Engine::ParseInt64(value.AsString())) {
            return *number;
        }
    }
    throw EpomFormatError("'" + std::string(name) + "' is not a whole number");
}

void ReadInt(const Engine::Json& object, std::string_view name, int& field) {
    if (const Engine::Json* value = FindMember(object, name)) {
        const int64_t number = ReadWholeNumber(*value, name);
        // Checked on the 64-bit value before the cast. 3000000000 lies above the limit of
        // 2147483647 and throws instead of turning into some other number.
        if (number < INT32_MIN || number > INT32_MAX) {
            throw EpomFormatError("'" + std::string(name) + "' is out of range");
        }
        field = static_cast<int>(number);
    }
}

// Sets the field only when the member is present, so an explicit 0 stays distinct from an absent
// value. The local variable lets ReadInt do the type and range checks.
void ReadOptionalInt(const Engine::Json& object, std::string_view name, std::optional<int>& field) {
    if (FindMember(object, name)) {
        int number = 0;
        ReadInt(object, name, number);
        field = number;
    }
}

// Stricter than the integer readers: a number sent as a string, such as "4.5", throws.
void ReadDouble(const Engine::Json& object, std::string_view name, double& field) {
    const Engine::Json* value = FindMember(object, name);
    if (!value) {
        return;
    }
    if (!value->IsNumber()) {
        throw EpomFormatError("'" + std::string(name) + "' is not a number");
    }
    field = value->AsDouble();
}

// Reads an array of objects, converting each item with readOne. One item that is not an object,
// null included, fails the whole body.
template <class Record, class ReadOne>
void ReadArray(const Engine::Json& object, std::string_view name, std::optional<std::vector<Record>>& field,
               ReadOne readOne) {
    const Engine::Json* value = FindMember(object, name);
    if (!value) {
        return;
    }
    if (!value->IsArray()) {
        throw EpomFormatError("'" + std::string(name) + "' is not an array");
    }
    // Done before the loop so that [] yields a present but empty vector. Later steps treat that
    // differently from an absent array.
    field.emplace();
    for (const Engine::Json& item : value->Items()) {
        RequireObject(item, name);
        field->push_back(readOne(item));
    }
}

// One reader for the media records, which share their fields through the Media base. The record
// type is named explicitly by the caller because it cannot be deduced from the arguments.
template <class MediaRecord>
MediaRecord ReadMedia(const Engine::Json& object) {
    MediaRecord media;
    ReadInt(object, "Width", media.Width);
    ReadInt(object, "Height", media.Height);
    ReadText(object, "Url", media.Url);
    return media;
}

Epom::Beacon ReadBeacon(const Engine::Json& object) {
    Epom::Beacon beacon;
    ReadText(object, "Type", beacon.Type);
    ReadText(object, "Url", beacon.Url);
    return beacon;
}

// An empty object still creates the record, with its members unset. The names looked up here
// contain underscores, which the match requires even though it ignores letter case.
void ReadCustomization(const Engine::Json& object, Epom::EpomResponse& response) {
    const Engine::Json* value = FindMember(object, "Customization");
    if (!value) {
        return;
    }
    RequireObject(*value, "Customization");
    Epom::Customization& customization = response.Customization.emplace();
    ReadText(*value, "campaign_name", customization.CampaignName);
    ReadText(*value, "ad_id", customization.AdId);
    ReadText(*value, "redirect_url", customization.RedirectUrl);
}

// Missing members are not errors at this stage; they keep the defaults of the struct. If several
// members are malformed, the first one in this reading order supplies the logged message.
Epom::EpomResponse ReadResponse(const Engine::Json& object) {
    RequireObject(object, "response");
    Epom::EpomResponse response;
    ReadText(object, "Type", response.Type);
    ReadText(object, "Version", response.Version);
    ReadArray(object, "Beacons", response.Beacons, ReadBeacon);
    ReadOptionalInt(object, "BannerId", response.BannerId);
    ReadInt(object, "PlacementId", response.PlacementId);
    ReadText(object, "Title", response.Title);
    ReadText(object, "Description", response.Description);
    ReadText(object, "CtaText", response.CtaText);
    ReadText(object, "Advertiser", response.Advertiser);
    ReadDouble(object, "Rating", response.Rating);
    ReadArray(object, "Icons", response.Icons, ReadMedia<Epom::Icon>);
    ReadArray(object, "Images", response.Images, ReadMedia<Epom::Image>);
    ReadArray(object, "Videos", response.Videos, ReadMedia<Epom::Video>);
    ReadText(object, "ClickUrl", response.ClickUrl);
    ReadText(object, "RefreshInterval", response.RefreshInterval);
    ReadCustomization(object, response);
    return response;
}

}  // namespace

std::optional<Epom::EpomResponse> EpomResponseSerializer::TryDeserialize(std::string_view json) const {
    try {
        // The parsed tree is a temporary that lives until ReadResponse has returned. That is
        // enough, because the record holds its own copies of the values.
        return ReadResponse(Engine::Json::Parse(json));
    } catch (const std::exception& exception) {
        // Reached for format errors thrown by the readers as well as for other standard
        // exceptions. The view is copied into a string for the log arguments.
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.EpomResponseSerializer.TryDeserialize: invalid response format: '{0}', "
                                  "json = '{1}'",
                                  {exception.what(), std::string(json)});
        _commonSettings.LogException(exception);
        return std::nullopt;
    }
}

}  // namespace Torvane
