/*
 * Sorts countries into three exchange regions, with one list of codes per region. The first use
 * merges the lists into a single map, which both the lookup and the count read from then on. A
 * code in none of the lists has no region, so a new country must be added to exactly one of them.
 */
#include "ads/network/exchange/region_mapping.h"

#include <array>
#include <map>
#include <string_view>

namespace Torvane {

namespace {

constexpr std::array EuropeCodes = {
    "ALA", "ALB", "AND", "AUT", "BLR", "BEL", "BIH", "BGR", "HRV", "CZE", "DNK", "EST", "FRO",
    "FIN", "FRA", "DEU", "GIB", "GRC", "GGY", "VAT", "HUN", "ISL", "IRL", "IMN", "ITA", "JEY",
    "LVA", "LIE", "LTU", "LUX", "MLT", "MDA", "MCO", "MNE", "NLD", "MKD", "NOR", "POL", "PRT",
    "ROU", "RUS", "SMR", "SRB", "SVK", "SVN", "ESP", "SJM", "SWE", "CHE", "UKR", "GBR",
};

// A territory has a code of its own and may have another region than its state: "GRL" is here,
// while "DNK" is in the European list.
constexpr std::array AmericaCodes = {
    "AIA", "ATG", "ARG", "ABW", "BHS", "BRB", "BLZ", "BMU", "BOL", "BES", "BVT", "BRA", "CAN", "CYM", "CHL",
    "COL", "CRI", "CUB", "CUW", "DMA", "DOM", "ECU", "SLV", "FLK", "GUF", "GRL", "GRD", "GLP", "GTM", "GUY",
    "HTI", "HND", "JAM", "MTQ", "MEX", "MSR", "NIC", "PAN", "PRY", "PER", "PRI", "BLM", "KNA", "LCA", "MAF",
    "SPM", "VCT", "SXM", "SGS", "SUR", "TTO", "TCA", "USA", "URY", "VEN", "VGB", "VIR",
};

// Wider than its name: Africa and Oceania are here too, with codes such as "DZA" and "AUS".
constexpr std::array AsiaCodes = {
    "AFG", "DZA", "ASM", "AGO", "ARM", "AUS", "AZE", "BHR", "BGD", "BEN", "BTN", "BWA", "IOT", "BRN", "BFA", "BDI",
    "CPV", "KHM", "CMR", "CAF", "TCD", "CHN", "CXR", "CCK", "COM", "COG", "COD", "COK", "CIV", "CYP", "DJI", "EGY",
    "GNQ", "ERI", "SWZ", "ETH", "FJI", "PYF", "ATF", "GAB", "GMB", "GEO", "GHA", "GUM", "GIN", "GNB", "HMD", "HKG",
    "IND", "IDN", "IRN", "IRQ", "ISR", "JPN", "JOR", "KAZ", "KEN", "KIR", "PRK", "KOR", "KWT", "KGZ", "LAO", "LBN",
    "LSO", "LBR", "LBY", "MAC", "MDG", "MWI", "MYS", "MDV", "MLI", "MHL", "MRT", "MUS", "MYT", "FSM", "MNG", "MAR",
    "MOZ", "MMR", "NAM", "NRU", "NPL", "NCL", "NZL", "NER", "NGA", "NIU", "NFK", "MNP", "OMN", "PAK", "PLW", "PSE",
    "PNG", "PHL", "PCN", "QAT", "REU", "RWA", "SHN", "WSM", "STP", "SAU", "SEN", "SYC", "SLE", "SGP", "SLB", "SOM",
    "ZAF", "SSD", "LKA", "SDN", "SYR", "TWN", "TJK", "TZA", "THA", "TLS", "TGO", "TKL", "TON", "TUN", "TUR", "TKM",
    "TUV", "UGA", "ARE", "UMI", "UZB", "VUT", "VNM", "WLF", "ESH", "YEM", "ZMB", "ZWE",
};

const std::map<std::string, EndpointRegion, std::less<>>& Table() {
    // The lambda runs once, at the first call, even if several threads arrive together. The map is
    // const afterwards, so the shared reference can be read without a lock.
    static const std::map<std::string, EndpointRegion, std::less<>> table = [] {
        std::map<std::string, EndpointRegion, std::less<>> codes;
        const auto add = [&codes](const auto& list, EndpointRegion region) {
            for (const char* code : list) {
                // An existing entry is left as it is, so a code listed twice would stay with the
                // region added first.
                codes.emplace(code, region);
            }
        };
        add(EuropeCodes, EndpointRegion::Europe);
        add(AmericaCodes, EndpointRegion::America);
        add(AsiaCodes, EndpointRegion::Asia);
        return codes;
    }();
    return table;
}

}  // namespace

std::optional<EndpointRegion> RegionMapping::Find(const std::string& countryCode) {
    const auto found = Table().find(countryCode);
    if (found == Table().end()) {
        return std::nullopt;
    }
    return found->second;
}

// Counts distinct codes: one that stood in two lists would count once.
std::size_t RegionMapping::Count() {
    return Table().size();
}

}  // namespace Torvane
