#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/common/ad_unit.h"
#include "ads/network/exchange/bid_response.h"

namespace Torvane {

class AdCommonSettings;
class RequestTimer;

/// One advertised app of the ad CDN's app-metadata file.
struct AppMetadataConfig {
    /// Below the CDN folder.
    std::string AppIcon;
    /// The title and description where no language of the tables below fits.
    std::string AppName;
    std::string AppDescription;
    /// Where a click leads.
    std::string RedirectUrl;
    /// By language name.
    std::map<std::string, std::string> LocalizedAppTitles;
    std::map<std::string, std::string> LocalizedAppDescriptions;
};

/// A creative that the exchange may bid with, and the app it advertises.
struct AdCreativeConfig {
    std::string CompanyId;
    std::string CreativeId;
    std::string CustomCreativeId;
    std::string AppId;
};

/// The app-metadata file: "Apps" by app id, and "Creatives".
struct AppMetadataConfigHolder {
    std::optional<std::map<std::string, AppMetadataConfig>> Apps;
    std::optional<std::vector<AdCreativeConfig>> Creatives;

    /// Throws for text that is not such a file; a missing member stays absent.
    static AppMetadataConfigHolder Parse(const std::string& json);

    /// The first creative with both ids; nothing without one.
    const AdCreativeConfig* FindCreative(const std::string& companyId, const std::string& creativeId) const;
    const AppMetadataConfig* FindApp(const std::string& appId) const;
};

/// What an ad shows of the app it advertises.
struct AdNetworkAppMetadata {
    AppMetadata StandardMetadata;
    std::string RedirectUrl;
    std::string CustomCreativeId;
    std::string AppIconUrl;
};

/// One lookup of a bid's app.
struct MetadataRequest {
    OpenRtb::Bid Bid;
    std::shared_ptr<Torvane::RequestTimer> RequestTimer;
};

}  // namespace Torvane
