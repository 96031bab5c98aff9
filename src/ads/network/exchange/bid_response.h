/*
 * Models a bid response as nested records: a response holds seats, a seat holds bids, and a bid
 * may carry the exchange's extension. Each record's Visit passes the visitor a key string and a
 * reference to the matching member, so the visitor can fill the record in place. A record's Visit
 * does not descend by itself; the visitor receives nested records and lists whole and has to
 * handle them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/network/exchange/bid_request.h"

namespace Torvane::OpenRtb {

/// The exchange's answer. Members that the records do not name are ignored, missing ones stay absent; `Visit` names
/// each member once, for the reader.

enum class BidGroupMode { ImpressionsCanBeWonIndividually = 0, ImpressionsMustBeWonOrLostAsAGroup = 1 };

// The values run from 0 to 4 and then jump to 51 to 53, so they cannot serve as array indexes or
// be checked with one range.
enum class CreativeFormat {
    Unknown = 0,
    TextAd = 1,
    Banner = 2,
    RichMediaAd = 3,
    VideoAd = 4,
    NativeAd = 51,
    Html5Ad = 52,
    DynamicCreativeAd = 53,
};

/// Why the exchange did not bid.
enum class NbrMode {
    // Zero is a reason in its own right, so test whether nbr is present, not whether it is
    // nonzero.
    UnknownError = 0,
    TechnicalError = 1,
    InvalidRequest = 2,
    KnownWebSpider = 3,
    SuspectedNonHumanTraffic = 4,
    CloudDataCenterOrProxyIP = 5,
    UnsupportedDevice = 6,
    BlockedPublisherOrSite = 7,
    UnmatchedUser = 8,
    DailyReaderCapMet = 9,
    DailyDomainCapMet = 10,
};

/// The exchange's own members of a bid.
struct BidExt {
    OptionalText clickUrl;
    OptionalText renderUrl;
    OptionalText imageUrl;
    CreativeFormat creativeFormat = CreativeFormat::Unknown;

    template <class V>
    void Visit(V& v) {
        v("clickUrl", clickUrl), v("renderUrl", renderUrl), v("imageUrl", imageUrl);
        v("creativeFormat", creativeFormat);
    }
};

struct Bid {
    OptionalText id;
    OptionalText impid;
    // Plain numbers cannot be absent: a bid without a price reads as 0, the same as one that
    // states 0.
    float price = 0;
    OptionalText nurl;
    OptionalText burl;
    OptionalText lurl;
    /// A video bid's VAST document.
    OptionalText adm;
    OptionalText adid;
    OptionalList<std::string> adomain;
    OptionalText bundle;
    OptionalText iurl;
    OptionalText cid;
    OptionalText crid;
    OptionalText tactic;
    OptionalText cat;
    OptionalText attr;
    OptionalList<std::string> api;
    int protocol = 0;
    int qagmediarating = 0;
    OptionalText language;
    OptionalText dealid;
    int w = 0;
    int h = 0;
    int wratio = 0;
    int hratio = 0;
    int exp = 0;
    Optional<BidExt> ext;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("impid", impid), v("price", price), v("nurl", nurl), v("burl", burl), v("lurl", lurl);
        v("adm", adm), v("adid", adid), v("adomain", adomain), v("bundle", bundle), v("iurl", iurl), v("cid", cid);
        v("crid", crid), v("tactic", tactic), v("cat", cat), v("attr", attr), v("api", api), v("protocol", protocol);
        v("qagmediarating", qagmediarating), v("language", language), v("dealid", dealid), v("w", w), v("h", h);
        v("wratio", wratio), v("hratio", hratio), v("exp", exp), v("ext", ext);
    }
};

struct SeatBid {
    OptionalList<Bid> bid;
    OptionalText seat;
    BidGroupMode group = BidGroupMode::ImpressionsCanBeWonIndividually;

    template <class V>
    void Visit(V& v) {
        v("bid", bid), v("seat", seat), v("group", group);
    }
};

// nbr is an int, not an NbrMode, so a code above 10 is still kept; comparing it with the scoped
// enum needs a cast.
struct BidResponse {
    OptionalText id;
    OptionalList<SeatBid> seatbid;
    OptionalText bidid;
    OptionalText cur;
    OptionalText customdata;
    /// Present when the exchange declined to bid.
    std::optional<int> nbr;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("seatbid", seatbid), v("bidid", bidid), v("cur", cur), v("customdata", customdata);
        v("nbr", nbr);
    }
};

}  // namespace Torvane::OpenRtb
