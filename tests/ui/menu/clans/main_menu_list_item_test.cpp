/*
 * Spawns rows of several kinds and places from the pool and checks the place's number, its medal
 * and its colour, then checks how large counts are cut. The rows need a running game and a parent
 * in the clan window's page, which the fixture provides. The formatting test needs neither and
 * stands on its own.
 */
#include "ui/menu/clans/main_menu_list_item.h"

#include "engine/data/enum.h"
#include "engine/math/codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {
namespace {

using namespace testing;
using ItemType = MainMenuListItem::ItemType;

class MainMenuListItemTest : public Testing::ClanWindowTest {};

TEST_F(MainMenuListItemTest, TheFirstThreePlacesOfARankingWearTheirMedalAndTheirColour) {
    StartOutOfTeam();
    auto& pool = Get<MainMenuListItem::Pool>();
    SceneObject& rows = Page("Teams/Join/Suggested/Teams/List/Rows");
    struct Case {
        ItemType Kind;
        int Place;
        bool HasMedal;
    };
    // Second place appears once for each kind, and only the plain list of teams goes without a
    // medal, as it is no ranking. Fourth place shows that a ranking gives no medal past the third.
    const Case cases[] = {{ItemType::PlayerCommon, 2, true}, {ItemType::PlayerLeaders, 2, true},
                          {ItemType::TeamLeaders, 2, true},  {ItemType::TeamCommon, 2, false},
                          {ItemType::TeamLeaders, 4, false}, {ItemType::PlayerCommon, 1, true}};
    // Silver belongs to second place and plain to places past the third. Both texts are valid
    // colours, so the results can be read without a check.
    const Color silver = *ParseColor("#3d4650");
    const Color plain = *ParseColor("#4a2c1a");
    for (const Case& test : cases) {
        MainMenuListItem& row = pool.Spawn(&rows, test.Kind, test.Place, false);
        SceneObject& layout = row.CurrentState()->Object();
        const auto& place = layout.Find("Place/Value")->RequireComponent<Text>();
        const SceneObject& medal = *layout.Find("Place/Icon");
        EXPECT_EQ(row.GetItemType(), test.Kind);
        EXPECT_TRUE(layout.IsActiveSelf());
        EXPECT_EQ(place.GetText(), std::to_string(test.Place));
        EXPECT_EQ(medal.IsActiveSelf(), test.HasMedal) << EnumName(test.Kind) << " at " << test.Place;
        if (test.HasMedal) {
            EXPECT_EQ(medal.RequireComponent<Image>().GetSprite().GetKey(),
                      "ui/windows/clans/clans/place_" + std::to_string(test.Place));
        }
        // A colour is checked only for second place in a ranking and for places past the third;
        // first place and the plain list of teams are left open.
        if (test.Kind != ItemType::TeamCommon && test.Place == 2) {
            EXPECT_EQ(place.Style.FaceColor, silver) << EnumName(test.Kind);
        } else if (test.Place > 3) {
            EXPECT_EQ(place.Style.FaceColor, plain);
        }
        // The pool may hand the same row out again, so a later case can also show a medal or
        // colour left over from an earlier one, as when a team's row goes from place 2 to place 4.
        pool.Despawn(row);
    }
}

TEST(MainMenuListItemStateTest, ACountAboveFiveNinesIsCut) {
    // 99999 is the last count shown in full. One more gives the same digits with a plus, so the
    // text never grows beyond six characters.
    EXPECT_EQ(MainMenuListItemState::FormatCount(99999), "99999");
    EXPECT_EQ(MainMenuListItemState::FormatCount(100000), "99999+");
}

}  // namespace
}  // namespace Game
