/*
 * Checks the addresses built from the URL settings and the global configuration: server root,
 * version, common folder, an optional platform folder, then the file name.
 */
#include "content/network/content_address.h"

#include "core/context/configs.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

class ContentAddressTest : public Testing::EngineTest {};

TEST_F(ContentAddressTest, AFileLiesUnderTheRootTheVersionAndTheCommonFolder) {
    UrlSettings urls{.UrlGcdnPackServer = "http://cdn.example/content/"};
    Configs::Edit().Version.Version = "2.14.0.5";
    EXPECT_EQ(ContentAddress::GetUrl(urls, "ab.json"), "http://cdn.example/content/2.14.0.5/common/ab.json");

    // A platform directory gets a suffix for the store: tablet becomes tablet_GP at first, and
    // tablet_Steam once IsSteam is set in place of IsGoogle. Left unset, as above, it adds no
    // folder.
    urls.S3PlatformDirectory = "tablet";
    EXPECT_EQ(ContentAddress::S3CommonDirectory(urls), "common/tablet_GP");
    Configs::Edit().IsGoogle = false;
    Configs::Edit().IsSteam = true;
    EXPECT_EQ(ContentAddress::GetUrl(urls, "ab.json"),
              "http://cdn.example/content/2.14.0.5/common/tablet_Steam/ab.json");
}

}  // namespace
}  // namespace Game
