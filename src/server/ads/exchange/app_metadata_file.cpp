/*
 * Builds the metadata document from the list of house ads: each ad becomes one entry under "Apps",
 * keyed by its id, and two entries under "Creatives", which point back to it by "AppId". Russian
 * texts come from a table in this file, matched by the same id.
 */
#include "server/ads/exchange/app_metadata_file.h"

#include <map>

#include "server/ads/exchange/exchange_bids.h"
#include "server/ads/house_ads.h"

namespace Server {

namespace {

using Engine::Json;

struct RussianTexts {
    std::string Title;
    std::string Description;
};

// Keys must equal the ids of the house ads. The table is built on the first call and then shared,
// so the reference stays valid.
const std::map<std::string, RussianTexts>& RussianTextsById() {
    static const std::map<std::string, RussianTexts> texts{
        {"lantern-fall",
         {"Падение фонарей", "Проведите светящиеся фонари по ветреному ущелью, пока не кончилась ночь."}},
        {"gearbrook-mill",
         {"Мельница Гирбрук", "Управляйте речной мельницей из шестерёнок и колёс и накормите всю долину."}},
        {"copper-kites",
         {"Медные змеи", "Запускайте заводных воздушных змеев над летней ярмаркой и соберите все ленты."}},
        {"tinker-tides", {"Приливы мастеров", "Ведите латунные лодки по шумной гавани и не дайте маяку погаснуть."}},
    };
    return texts;
}

// The member pointer chooses the title or the description, so one function serves both tables.
// "lantern-fall" gives an object with a "Russian" entry; an id without Russian texts gives an
// empty object, so the field is still present in the app's entry.
Json LocalizedTable(const std::string& houseAdId, std::string RussianTexts::* text) {
    const auto found = RussianTextsById().find(houseAdId);
    if (found == RussianTextsById().end()) {
        return Json::Object();
    }
    return Json::Object({{"Russian", found->second.*text}});
}

Json App(const HouseAd& ad) {
    // A relative path, while the redirect is the ad's store URL as it stands.
    return Json::Object({{"AppIcon", HouseIconPath(ad.Id)},
                         {"AppName", ad.Title},
                         {"AppDescription", ad.Description},
                         {"RedirectUrl", ad.StoreUrl},
                         {"LocalizedAppTitles", LocalizedTable(ad.Id, &RussianTexts::Title)},
                         {"LocalizedAppDescriptions", LocalizedTable(ad.Id, &RussianTexts::Description)}});
}

Json Creative(const HouseAd& ad, const std::string& creativeId) {
    return Json::Object({{"CompanyId", HouseCompanyId},
                         {"CreativeId", creativeId},
                         {"CustomCreativeId", "house-" + creativeId},
                         {"AppId", ad.Id}});
}

}  // namespace

// "lantern-fall" gives "icons/lantern-fall.png". The exchange registers its icon endpoints through
// this function too, so the path in the metadata and the path served change together.
std::string HouseIconPath(const std::string& houseAdId) {
    return "icons/" + houseAdId + ".png";
}

Json HouseAppMetadata() {
    Json apps = Json::Object();
    Json creatives = Json::Array();
    for (const HouseAd& ad : HouseAds()) {
        apps.Set(ad.Id, App(ad));
        // The video and the picture are separate creatives of one app, so an ad adds two rows
        // here.
        creatives.Add(Creative(ad, VideoCreativeId(ad)));
        creatives.Add(Creative(ad, PictureCreativeId(ad)));
    }
    return Json::Object({{"Apps", std::move(apps)}, {"Creatives", std::move(creatives)}});
}

}  // namespace Server
