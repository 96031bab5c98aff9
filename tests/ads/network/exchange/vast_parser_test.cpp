/*
 * Builds small VAST documents from nested string helpers and checks that the parser accepts a
 * single shape: one inline ad with one creative and one media file that holds a full web link. A
 * media file goes into a linear creative, that into an ad and the ad into a document, so each case
 * can break one level. The second test feeds in entities, excessive length and deep nesting, and
 * expects an empty result for each.
 */
#include "ads/network/exchange/vast_parser.h"

#include <optional>
#include <string>

#include "tests/ads/network/ad_network_test.h"

namespace Torvane {
namespace {

std::string Ad(const std::string& creatives) {
    return "<Ad id=\"1\"><InLine><AdSystem>s</AdSystem><Creatives>" + creatives + "</Creatives></InLine></Ad>";
}

/// A VAST document of these ads.
std::string Vast(const std::string& ads, const std::string& prolog = "<?xml version=\"1.0\"?>") {
    return prolog + "<VAST version=\"3.0\">" + ads + "</VAST>";
}

/// A VAST document whose one inline ad holds these creatives.
std::string Inline(const std::string& creatives) {
    return Vast(Ad(creatives));
}

std::string Linear(const std::string& mediaFiles) {
    return "<Creative><Linear><Duration>00:00:15</Duration><MediaFiles>" + mediaFiles +
           "</MediaFiles></Linear></Creative>";
}

// The text goes in unescaped, so callers can pass character data, entities or nested tags.
std::string MediaFile(const std::string& text) {
    return "<MediaFile delivery=\"progressive\" type=\"video/mp4\">" + text + "</MediaFile>";
}

struct VastCase {
    const char* Name;
    std::string Document;
    // Empty when the parser has to refuse the document.
    std::optional<std::string> Url;
};

class VastParserTest : public Testing::AdNetworkTest {};

TEST_F(VastParserTest, ReadsTheOneMediaFileOfTheOneInlineCreative) {
    const std::string video = "https://cdn.test/v.mp4?a=1&b=2";
    // Blanks make a link invalid and are not trimmed, even inside character data. Entities are
    // decoded, so "a=1&amp;b=2" has to come back as "a=1&b=2".
    const VastCase cases[] = {
        {"plain", Inline(Linear(MediaFile("https://cdn.test/v.mp4"))), "https://cdn.test/v.mp4"},
        {"character data", Inline(Linear(MediaFile("<![CDATA[" + video + "]]>"))), video},
        {"escaped", Inline(Linear(MediaFile("https://cdn.test/v.mp4?a=1&amp;b=2"))), video},
        {"blanks around", Inline(Linear(MediaFile("\n  https://cdn.test/v.mp4\n"))), std::nullopt},
        {"blanks in character data", Inline(Linear(MediaFile("<![CDATA[ https://cdn.test/v.mp4 ]]>"))), std::nullopt},
        {"companion beside", Inline(Linear(MediaFile(video)) + "<Creative><CompanionAds/></Creative>"), std::nullopt},
        {"two media files", Inline(Linear(MediaFile(video) + MediaFile(video))), std::nullopt},
        {"no media file", Inline(Linear("")), std::nullopt},
        {"wrapper",
         "<VAST "
         "version=\"3.0\"><Ad><Wrapper><VASTAdTagURI>https://other.test/vast</VASTAdTagURI></Wrapper></Ad></VAST>",
         std::nullopt},
        {"two inline ads", Vast(Ad(Linear(MediaFile(video))) + Ad(Linear(MediaFile(video)))), std::nullopt},
        {"file link", Inline(Linear(MediaFile("file:///etc/passwd"))), std::nullopt},
        {"relative link", Inline(Linear(MediaFile("/v.mp4"))), std::nullopt},
        {"not XML", "{\"vast\": true}", std::nullopt},
    };
    const VastParser parser(CommonSettings);
    for (const VastCase& vast : cases) {
        const std::optional<VastVideoData> found = parser.TryParse(vast.Document);
        EXPECT_EQ(found ? std::optional(found->Url) : std::nullopt, vast.Url) << vast.Name;
    }
    // The two come from the companion row and from the row with two ads, so creatives are counted
    // over the whole document and not per ad.
    EXPECT_EQ(CountLogs("invalid Creative nodes count = 2"), 2);
    EXPECT_EQ(CountLogs("invalid Creative nodes count = 0"), 1);
    EXPECT_EQ(CountLogs("invalid MediaFile nodes count = 2"), 1);
}

TEST_F(VastParserTest, AHostileDocumentIsRefusedWithoutExpandingAnything) {
    // Expanded, b would give ten times ten letters, so 100, and x would pull in a local file.
    const std::string entities = Vast(Ad(Linear(MediaFile("https://cdn.test/&b;&x;.mp4"))),
                                      "<?xml version=\"1.0\"?><!DOCTYPE VAST [<!ENTITY a \"aaaaaaaaaa\">"
                                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                      "<!ENTITY x SYSTEM \"file:///etc/passwd\">]>");
    // The link alone already exceeds the limit.
    const std::string huge =
        Inline(Linear(MediaFile("https://cdn.test/" + std::string(VastParser::MaxDocumentLength, 'v'))));
    // The 20000 open tags make 60000 characters, which stay under the length limit: only the huge
    // document logs that line.
    std::string deep;
    for (int depth = 0; depth < 20000; ++depth) {
        deep += "<a>";
    }
    const VastParser parser(CommonSettings);
    EXPECT_FALSE(parser.TryParse(entities).has_value());
    EXPECT_FALSE(parser.TryParse(huge).has_value());
    EXPECT_FALSE(parser.TryParse(Inline(Linear("<MediaFile>" + deep + "</MediaFile>"))).has_value());
    EXPECT_EQ(CountLogs("declares a document type"), 2) << "the log line and the exception";
    EXPECT_EQ(CountLogs("exception: The VAST document is longer than"), 1);
}

}  // namespace
}  // namespace Torvane
