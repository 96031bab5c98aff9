/*
 * Plain data for one bid request: enumerations hold the numeric codes, and records nest from
 * BidRequest down to leaves such as Format and Segment. `Visit` calls the visitor with a JSON key
 * and a reference to the member; the comma operator runs these calls from left to right, so the
 * order in `Visit` sets the order of the keys. A member added to a record but not to its `Visit`
 * compiles and is never sent. Records stand before those that hold them, because std::optional
 * needs a complete type.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Torvane::OpenRtb {

/// The bid request that the exchange source sends, in the published real-time-bidding protocol's terms (its 2.5 code
/// lists). Each record names its members once, in `Visit`, for the writer: a text, list or record that is absent is
/// left out; numbers and codes are always written.

template <class T>
using Optional = std::optional<T>;
// Has two kinds of empty: without a vector the key is left out, with an empty vector it is written
// as [].
template <class T>
using OptionalList = std::optional<std::vector<T>>;
using OptionalText = std::optional<std::string>;

// The enumerations are written as their numbers, not their names, so changing a number changes
// what the exchange receives, while renaming an enumerator does not.
enum class TestMode { LiveMode = 0, TestMode = 1 };
// Has no enumerator for 0, so a member of this type needs an initializer; the records here start
// at FirstPrice.
enum class AtMode { FirstPrice = 1, SecondPricePlus = 2 };
enum class AllImpsMode { No = 0, Yes = 1 };
enum class InstlMode { NonInterstitial = 0, InterstitialOrFullScreen = 1 };
enum class ClickBrowserMode { Embedded = 0, Native = 1 };
enum class SecureMode { NonSecure = 0, Secure = 1 };
enum class TopFrameMode { No = 0, Yes = 1 };
enum class VcmMode { Concurrent = 0, EndCard = 1 };
// Starts at 1 and is used only in lists, where leaving out the list stands for no API given.
enum class ApiMode { VPAID_1_0 = 1, VPAID_2_0 = 2, MRAID_1 = 3, ORMMA = 4, MRAID_2 = 5, MRAID_3 = 6 };
// Wrapper codes have no fixed distance from their plain form: VAST_1_0 is 1 and its wrapper 4, but
// VAST_4_0 is 7 and its wrapper 8. Use the names, not arithmetic.
enum class VideoFormat {
    VAST_1_0 = 1,
    VAST_2_0 = 2,
    VAST_3_0 = 3,
    VAST_1_0_Wrapper = 4,
    VAST_2_0_Wrapper = 5,
    VAST_3_0_Wrapper = 6,
    VAST_4_0 = 7,
    VAST_4_0_Wrapper = 8,
    DAAST_1_0 = 9,
    DAAST_1_0_Wrapper = 10,
};
enum class VideoPlacementType {
    Unknown = 0,
    InStream = 1,
    InBanner = 2,
    InArticle = 3,
    InFeed = 4,
    InterstitialOrSliderOrFloating = 5,
};
enum class VideoLinearity { Unknown = 0, LinearOrInStream = 1, NonLinearOrOverlay = 2 };
enum class SkipMode { No = 0, Yes = 1 };
enum class BoxingAllowedMode { No = 0, Yes = 1 };
enum class VideoPlaybackMethod {
    Unknown = 0,
    PageLoadSoundOn = 1,
    PageLoadSoundOff = 2,
    ClickSoundOn = 3,
    MouseOverSoundOn = 4,
    ViewportSoundOn = 5,
    ViewportSoundOff = 6,
};
enum class ContentDeliveryMethod { Unknown = 0, Streaming = 1, Progressive = 2, Download = 3 };
// The codes have a gap: 2 is not used, and BelowTheFold is 3.
enum class AdPosition {
    Unknown = 0,
    AboveTheFold = 1,
    BelowTheFold = 3,
    Header = 4,
    Footer = 5,
    Sidebar = 6,
    FullScreen = 7
};
enum class RewardedMode { No = 0, Yes = 1 };
enum class StitchedMode { No = 0, Yes = 1 };
enum class PrivateAuctionMode { AllBidsAreAccepted = 0, BidsAreRestricted = 1 };
enum class PrivacyPolicyMode { No = 0, Yes = 1 };
enum class PaidMode { Free = 0, Paid = 1 };
enum class DntMode { Unrestricted = 0, DoNotTrack = 1 };
enum class LmtMode { Unrestricted = 0, Limited = 1 };
// Code 1 covers phones and tablets together, while 4 and 5 tell them apart.
enum class OpenRtbDeviceType {
    Unknown = 0,
    MobileOrTablet = 1,
    PersonalComputer = 2,
    ConnectedTV = 3,
    Phone = 4,
    Tablet = 5,
    ConnectedDevice = 6,
    SetTopBox = 7,
};
enum class JsMode { No = 0, Yes = 1 };
enum class GeoFetchMode { No = 0, Yes = 1 };
enum class FdMode { Exchange = 0, Upstream = 1 };
enum class CoppaMode { No = 0, Yes = 1 };

// A metric with nothing set still goes out as {\"value\": 0}, because only the two texts can be
// absent.
struct Metric {
    OptionalText type;
    float value = 0;
    OptionalText vendor;

    template <class V>
    void Visit(V& v) {
        v("type", type), v("value", value), v("vendor", vendor);
    }
};

// All five numbers go out even if only a size was given: w = 320 and h = 50 produce 320, 50, 0, 0,
// 0 in the order of `Visit`.
struct Format {
    int w = 0;
    int h = 0;
    int wratio = 0;
    int hratio = 0;
    int wmin = 0;

    template <class V>
    void Visit(V& v) {
        v("w", w), v("h", h), v("wratio", wratio), v("hratio", hratio), v("wmin", wmin);
    }
};

// Serves both as an impression's own banner and as a companion ad in Video and Audio, so a new
// member shows up in all three places.
struct Banner {
    OptionalList<Format> format;
    int w = 0;
    int h = 0;
    OptionalList<int> btype;
    OptionalList<int> battr;
    // A plain int here, whereas Video uses AdPosition. Both are written as a number, so a
    // full-screen banner needs the enumerator cast to int, giving 7.
    int pos = 0;
    OptionalList<std::string> mimes;
    TopFrameMode topframe = TopFrameMode::No;
    OptionalList<int> expdir;
    OptionalList<ApiMode> api;
    OptionalText id;
    VcmMode vcm = VcmMode::Concurrent;

    template <class V>
    void Visit(V& v) {
        v("format", format), v("w", w), v("h", h), v("btype", btype), v("battr", battr), v("pos", pos);
        v("mimes", mimes), v("topframe", topframe), v("expdir", expdir), v("api", api), v("id", id), v("vcm", vcm);
    }
};

// Once this record is present, rewarded is written even as 0; to send no flag at all, leave
// Video's ext empty.
struct VideoExt {
    RewardedMode rewarded = RewardedMode::No;

    template <class V>
    void Visit(V& v) {
        v("rewarded", rewarded);
    }
};

// Unset numbers and codes are sent as 0, since the writer cannot tell them from a chosen 0. Only
// the lists and ext can be left out.
struct Video {
    OptionalList<std::string> mimes;
    int minduration = 0;
    int maxduration = 0;
    OptionalList<VideoFormat> protocols;
    int w = 0;
    int h = 0;
    int startdelay = 0;
    VideoPlacementType placement = VideoPlacementType::Unknown;
    VideoLinearity linearity = VideoLinearity::Unknown;
    SkipMode skip = SkipMode::No;
    int skipmin = 0;
    int skipafter = 0;
    int sequence = 0;
    OptionalList<int> battr;
    int maxextended = 0;
    int minbitrate = 0;
    int maxbitrate = 0;
    BoxingAllowedMode boxingallowed = BoxingAllowedMode::No;
    OptionalList<VideoPlaybackMethod> playbackmethod;
    int playbackend = 0;
    OptionalList<ContentDeliveryMethod> delivery;
    AdPosition pos = AdPosition::Unknown;
    OptionalList<Banner> companionad;
    OptionalList<ApiMode> api;
    OptionalList<int> companiontype;
    Optional<VideoExt> ext;

    template <class V>
    void Visit(V& v) {
        v("mimes", mimes), v("minduration", minduration), v("maxduration", maxduration), v("protocols", protocols);
        v("w", w), v("h", h), v("startdelay", startdelay), v("placement", placement), v("linearity", linearity);
        v("skip", skip), v("skipmin", skipmin), v("skipafter", skipafter), v("sequence", sequence), v("battr", battr);
        v("maxextended", maxextended), v("minbitrate", minbitrate), v("maxbitrate", maxbitrate);
        v("boxingallowed", boxingallowed), v("playbackmethod", playbackmethod), v("playbackend", playbackend);
        v("delivery", delivery), v("pos", pos), v("companionad", companionad), v("api", api);
        v("companiontype", companiontype), v("ext", ext);
    }
};

// Shares VideoFormat with Video for its protocols; the DAAST codes 9 and 10 are in that same
// enumeration.
struct Audio {
    OptionalList<std::string> mimes;
    int minduration = 0;
    int maxduration = 0;
    OptionalList<VideoFormat> protocols;
    int startdelay = 0;
    int sequence = 0;
    OptionalList<int> battr;
    int maxextended = 0;
    int minbitrate = 0;
    int maxbitrate = 0;
    OptionalList<ContentDeliveryMethod> delivery;
    OptionalList<Banner> companionad;
    OptionalList<ApiMode> api;
    OptionalList<int> companiontype;
    int maxseq = 0;
    int feed = 0;
    StitchedMode stitched = StitchedMode::No;
    int nvol = 0;

    template <class V>
    void Visit(V& v) {
        v("mimes", mimes), v("minduration", minduration), v("maxduration", maxduration), v("protocols", protocols);
        v("startdelay", startdelay), v("sequence", sequence), v("battr", battr), v("maxextended", maxextended);
        v("minbitrate", minbitrate), v("maxbitrate", maxbitrate), v("delivery", delivery);
        v("companionad", companionad), v("api", api), v("companiontype", companiontype), v("maxseq", maxseq);
        v("feed", feed), v("stitched", stitched), v("nvol", nvol);
    }
};

// The only record here whose payload is itself a text: request is written as one JSON string, so
// any JSON inside it is escaped and not nested as an object.
struct Native {
    OptionalText request;
    OptionalText ver;
    // Plain integers instead of ApiMode; the output is the same, but the compiler does not check
    // the codes.
    OptionalList<int> api;
    OptionalList<int> battr;

    template <class V>
    void Visit(V& v) {
        v("request", request), v("ver", ver), v("api", api), v("battr", battr);
    }
};

// Carries its own auction type and floor, which are set apart from those of the request and the
// impression; an untouched deal sends at = 1 and bidfloor = 0.
struct Deal {
    OptionalText id;
    float bidfloor = 0;
    AtMode at = AtMode::FirstPrice;
    OptionalList<std::string> wseat;
    OptionalList<std::string> wadomain;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("bidfloor", bidfloor), v("at", at), v("wseat", wseat), v("wadomain", wadomain);
    }
};

// Without deals this still writes private_auction, so an untouched record goes out as
// {\"private_auction\": 0}.
struct Pmp {
    PrivateAuctionMode private_auction = PrivateAuctionMode::AllBidsAreAccepted;
    OptionalList<Deal> deals;

    template <class V>
    void Visit(V& v) {
        v("private_auction", private_auction), v("deals", deals);
    }
};

// Banner, video, audio and native are independent optionals: several may be present in one
// impression, and nothing here demands that at least one is.
struct Imp {
    // Comes back as the impid of a bid. AroscopServiceManager prefers the impid \"video\" when it
    // has several bids to choose from, so the id given to a video impression matters there.
    OptionalText id;
    Optional<Metric> metric;
    Optional<Banner> banner;
    Optional<Video> video;
    Optional<Audio> audio;
    Optional<Native> native;
    Optional<Pmp> pmp;
    OptionalText displaymanager;
    OptionalText displaymanagerver;
    InstlMode instl = InstlMode::NonInterstitial;
    OptionalText tagid;
    float bidfloor = 0;
    float bidfloorcur = 0;
    ClickBrowserMode clickbrowser = ClickBrowserMode::Embedded;
    SecureMode secure = SecureMode::NonSecure;
    OptionalList<std::string> iframebuster;
    int exp = 0;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("metric", metric), v("banner", banner), v("video", video), v("audio", audio);
        v("native", native), v("pmp", pmp), v("displaymanager", displaymanager);
        v("displaymanagerver", displaymanagerver), v("instl", instl), v("tagid", tagid), v("bidfloor", bidfloor);
        v("bidfloorcur", bidfloorcur), v("clickbrowser", clickbrowser), v("secure", secure);
        v("iframebuster", iframebuster), v("exp", exp);
    }
};

// Holds nothing but optionals, so a present record with nothing set is written as {}, unlike
// records that contain numbers.
struct Publisher {
    OptionalText id;
    OptionalText name;
    OptionalList<std::string> cat;
    OptionalText domain;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("name", name), v("cat", cat), v("domain", domain);
    }
};

// The episode number is written even if it was not set, as 0.
struct Content {
    OptionalText id;
    int episode = 0;
    OptionalText title;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("episode", episode), v("title", title);
    }
};

// The store, category and version members vanish when absent, but privacypolicy and paid are
// stated in every request that has an app, as 0 unless set.
struct App {
    OptionalText id;
    OptionalText name;
    OptionalText bundle;
    OptionalText domain;
    OptionalText storeurl;
    OptionalList<std::string> cat;
    OptionalList<std::string> sectioncat;
    OptionalList<std::string> pagecat;
    OptionalText ver;
    PrivacyPolicyMode privacypolicy = PrivacyPolicyMode::No;
    PaidMode paid = PaidMode::Free;
    Optional<Publisher> publisher;
    Optional<Content> content;
    OptionalText keywords;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("name", name), v("bundle", bundle), v("domain", domain), v("storeurl", storeurl);
        v("cat", cat), v("sectioncat", sectioncat), v("pagecat", pagecat), v("ver", ver);
        v("privacypolicy", privacypolicy), v("paid", paid), v("publisher", publisher), v("content", content);
        v("keywords", keywords);
    }
};

// Used by both Device and User, so a change here alters two places in the request. A present
// record states its coordinates even if they were not set, as 0 and 0; where the position is
// unknown, an empty optional in the owner leaves the whole record out.
struct Geo {
    float lat = 0;
    float lon = 0;
    int type = 0;
    int accuracy = 0;
    int lastfix = 0;
    int ipservice = 0;
    OptionalText country;
    OptionalText region;
    OptionalText regionfips104;
    OptionalText metro;
    OptionalText city;
    OptionalText zip;
    int utcoffset = 0;

    template <class V>
    void Visit(V& v) {
        v("lat", lat), v("lon", lon), v("type", type), v("accuracy", accuracy), v("lastfix", lastfix);
        v("ipservice", ipservice), v("country", country), v("region", region), v("regionfips104", regionfips104);
        v("metro", metro), v("city", city), v("zip", zip), v("utcoffset", utcoffset);
    }
};

// Tracking choices are plain codes that start as Unrestricted, so a device on which nobody sets
// dnt and lmt reports 0 for both. The identifiers are optional texts: an empty optional drops the
// key, whereas a present but empty text is still written.
struct Device {
    OptionalText ua;
    Optional<Geo> geo;
    DntMode dnt = DntMode::Unrestricted;
    LmtMode lmt = LmtMode::Unrestricted;
    OptionalText ip;
    OptionalText ipv6;
    OpenRtbDeviceType devicetype = OpenRtbDeviceType::Unknown;
    OptionalText make;
    OptionalText model;
    OptionalText os;
    OptionalText osv;
    OptionalText hwv;
    // Height comes before width here and in `Visit`, the reverse of Banner and Video, which
    // matters for positional initialization.
    int h = 0;
    int w = 0;
    int ppi = 0;
    float pxratio = 0;
    JsMode js = JsMode::No;
    GeoFetchMode geofetch = GeoFetchMode::No;
    OptionalText flashver;
    OptionalText language;
    OptionalText carrier;
    OptionalText mccmnc;
    int connectiontype = 0;
    OptionalText ifa;
    OptionalText didsha1;
    OptionalText didmd5;
    OptionalText dpidsha1;
    OptionalText dpidmd5;
    OptionalText macsha1;
    OptionalText macmd5;

    template <class V>
    void Visit(V& v) {
        v("ua", ua), v("geo", geo), v("dnt", dnt), v("lmt", lmt), v("ip", ip), v("ipv6", ipv6);
        v("devicetype", devicetype), v("make", make), v("model", model), v("os", os), v("osv", osv), v("hwv", hwv);
        v("h", h), v("w", w), v("ppi", ppi), v("pxratio", pxratio), v("js", js), v("geofetch", geofetch);
        v("flashver", flashver), v("language", language), v("carrier", carrier), v("mccmnc", mccmnc);
        v("connectiontype", connectiontype), v("ifa", ifa), v("didsha1", didsha1), v("didmd5", didmd5);
        v("dpidsha1", dpidsha1), v("dpidmd5", dpidmd5), v("macsha1", macsha1), v("macmd5", macmd5);
    }
};

// The innermost level of the user data, reached through User, its list of Data and each entry's
// segment list.
struct Segment {
    OptionalText id;
    OptionalText name;
    OptionalText value;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("name", name), v("value", value);
    }
};

// Without segments the key is left out, so an entry with only an id is written as an object with
// that one member.
struct Data {
    OptionalText id;
    OptionalText name;
    OptionalList<Segment> segment;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("name", name), v("segment", segment);
    }
};

// An unknown year of birth is sent as 0, because yob is a plain number; the other members can be
// left out.
struct User {
    OptionalText id;
    OptionalText buyeruid;
    int yob = 0;
    OptionalText gender;
    OptionalText keywords;
    OptionalText customdata;
    Optional<Geo> geo;
    OptionalList<Data> data;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("buyeruid", buyeruid), v("yob", yob), v("gender", gender), v("keywords", keywords);
        v("customdata", customdata), v("geo", geo), v("data", data);
    }
};

// A present record states fd even if untouched, as 0 for Exchange.
struct Source {
    FdMode fd = FdMode::Exchange;
    OptionalText tid;
    OptionalText pchain;

    template <class V>
    void Visit(V& v) {
        v("fd", fd), v("tid", tid), v("pchain", pchain);
    }
};

// No record and an untouched record differ: the first sends nothing about coppa, the second states
// 0.
struct Regs {
    CoppaMode coppa = CoppaMode::No;

    template <class V>
    void Visit(V& v) {
        v("coppa", coppa);
    }
};

// The root that AroscopRequestSerializer takes. With one impression, imp is written as a list
// holding one object, whose own members follow by the same recursion.
struct BidRequest {
    OptionalText id;
    OptionalList<Imp> imp;
    Optional<App> app;
    Optional<Device> device;
    Optional<User> user;
    // Starts as LiveMode, so a test request has to set this itself.
    TestMode test = TestMode::LiveMode;
    AtMode at = AtMode::FirstPrice;
    // Written as 0 if not set, like the other plain numbers; it cannot be left out.
    int tmax = 0;
    OptionalList<std::string> wseat;
    OptionalList<std::string> bseat;
    AllImpsMode allimps = AllImpsMode::No;
    OptionalList<std::string> cur;
    OptionalList<std::string> wlang;
    OptionalList<std::string> bcat;
    OptionalList<std::string> badv;
    OptionalList<std::string> bapp;
    Optional<Source> source;
    Optional<Regs> regs;

    template <class V>
    void Visit(V& v) {
        v("id", id), v("imp", imp), v("app", app), v("device", device), v("user", user), v("test", test);
        v("at", at), v("tmax", tmax), v("wseat", wseat), v("bseat", bseat), v("allimps", allimps), v("cur", cur);
        v("wlang", wlang), v("bcat", bcat), v("badv", badv), v("bapp", bapp), v("source", source), v("regs", regs);
    }
};

}  // namespace Torvane::OpenRtb
