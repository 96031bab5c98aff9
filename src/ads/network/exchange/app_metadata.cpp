/*
 * Turns the app-metadata JSON into plain structures and looks entries up in them. Parse checks the
 * root, then hands each app and creative to a reader, which fetches its members through the small
 * helpers at the top. An absent or null member is accepted and a member of the wrong type throws,
 * so one bad entry fails the whole parse. The two lookups work on the finished holder and expect
 * their section to be there.
 */
#include "ads/network/exchange/app_metadata.h"

#include <stdexcept>

#include "engine/data/json.h"

namespace Torvane {

namespace {

const std::string& TextOf(const Engine::Json& object, std::string_view name) {
    // Static because the function returns a reference, which must outlive the call when the member
    // is absent or null.
    static const std::string Empty;
    const Engine::Json* member = object.Find(name);
    if (!member || member->IsNull()) {
        return Empty;
    }
    if (!member->IsString()) {
        throw std::invalid_argument("'" + std::string(name) + "' is not a text");
    }
    return member->AsString();
}

// Returns its own argument, so the result is valid only as long as the value passed in.
const Engine::Json& ObjectOf(const Engine::Json& json, std::string_view what) {
    if (!json.IsObject()) {
        throw std::invalid_argument(std::string(what) + " is not an object");
    }
    return json;
}

std::map<std::string, std::string> TextTableOf(const Engine::Json& object, std::string_view name) {
    std::map<std::string, std::string> table;
    const Engine::Json* member = object.Find(name);
    if (!member || member->IsNull()) {
        return table;
    }
    for (const Engine::JsonMember& entry : ObjectOf(*member, name).Members()) {
        if (!entry.Value.IsString()) {
            throw std::invalid_argument("'" + std::string(name) + "' holds a value that is not a text");
        }
        // Keeps the first value should a key come twice, whereas the app table in Parse keeps the
        // last.
        table.emplace(entry.Key, entry.Value.AsString());
    }
    return table;
}

AppMetadataConfig ReadApp(const Engine::Json& json) {
    const Engine::Json& app = ObjectOf(json, "An app");
    return {.AppIcon = TextOf(app, "AppIcon"),
            .AppName = TextOf(app, "AppName"),
            .AppDescription = TextOf(app, "AppDescription"),
            .RedirectUrl = TextOf(app, "RedirectUrl"),
            .LocalizedAppTitles = TextTableOf(app, "LocalizedAppTitles"),
            .LocalizedAppDescriptions = TextTableOf(app, "LocalizedAppDescriptions")};
}

AdCreativeConfig ReadCreative(const Engine::Json& json) {
    const Engine::Json& creative = ObjectOf(json, "A creative");
    return {.CompanyId = TextOf(creative, "CompanyId"),
            .CreativeId = TextOf(creative, "CreativeId"),
            .CustomCreativeId = TextOf(creative, "CustomCreativeId"),
            .AppId = TextOf(creative, "AppId")};
}

}  // namespace

AppMetadataConfigHolder AppMetadataConfigHolder::Parse(const std::string& json) {
    // Held in a named local because the root and the pointers that Find returns all refer into it.
    const Engine::Json parsed = Engine::Json::Parse(json);
    const Engine::Json& root = ObjectOf(parsed, "The file");
    AppMetadataConfigHolder holder;
    if (const Engine::Json* apps = root.Find("Apps"); apps && !apps->IsNull()) {
        // Made before the loop, so an empty "Apps" object gives an empty table, not an absent one.
        holder.Apps.emplace();
        for (const Engine::JsonMember& entry : ObjectOf(*apps, "'Apps'").Members()) {
            holder.Apps->insert_or_assign(entry.Key, ReadApp(entry.Value));
        }
    }
    if (const Engine::Json* creatives = root.Find("Creatives"); creatives && !creatives->IsNull()) {
        if (!creatives->IsArray()) {
            throw std::invalid_argument("'Creatives' is not a list");
        }
        holder.Creatives.emplace();
        for (const Engine::Json& item : creatives->Items()) {
            holder.Creatives->push_back(ReadCreative(item));
        }
    }
    return holder;
}

// Throws std::bad_optional_access when the file had no "Creatives", so check that first. The
// pointer refers into the vector and is lost when the holder goes or the list changes.
const AdCreativeConfig* AppMetadataConfigHolder::FindCreative(const std::string& companyId,
                                                              const std::string& creativeId) const {
    for (const AdCreativeConfig& creative : Creatives.value()) {
        if (creative.CompanyId == companyId && creative.CreativeId == creativeId) {
            return &creative;
        }
    }
    return nullptr;
}

// Like FindCreative, this throws when its section is absent; a null result means only that the id
// is unknown.
const AppMetadataConfig* AppMetadataConfigHolder::FindApp(const std::string& appId) const {
    const auto found = Apps.value().find(appId);
    return found == Apps->end() ? nullptr : &found->second;
}

}  // namespace Torvane
