#include <map>
#include <string>

#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/textures/texture.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using Testing::GameTest;

class ArtPagesTest : public GameTest {};

/// The first word of a landscape's pictures names it ("levels/harbour", "levels/harbour_road/rim"); the meadow's are
/// the "ground/" folder.
std::string GetLandscape(const std::string& key) {
    if (key.starts_with("ground/")) {
        return "ground";
    }
    const std::string name = key.substr(key.find('/') + 1);
    return name.substr(0, name.find_first_of("_/"));
}

// A level holds every page that it draws from whole: a page shared by two landscapes' grounds or roads would hold the
// other landscape's too.
TEST_F(ArtPagesTest, NoPageHoldsTheGroundOrRoadOfTwoLandscapes) {
    std::map<const Texture*, std::string> landscapeOfPage;
    for (const char* folder : {"levels/", "ground/"}) {
        for (const std::string& key : Assets::GetKeys<Sprite>(folder)) {
            const Texture* page = &*Asset<Sprite>(key)->Atlas;
            const auto entry = landscapeOfPage.try_emplace(page, GetLandscape(key));
            EXPECT_EQ(entry.first->second, GetLandscape(key)) << key << " shares the page \"" << page->GetKey() << "\"";
        }
    }
    EXPECT_GE(landscapeOfPage.size(), 10) << "a ground and a road page for each landscape";
}

}  // namespace
}  // namespace Game
