/*
 * Sets progress bars of several designs to known amounts and checks where the marker at the end of
 * the fill lands and which sprite the fill shows. The marker is moved by GetProgressPosition, so
 * the tests call it before they read the tip or the rotor.
 */
#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/app/game_test.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class ProgressBarTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        Root = &GetContainer().Instantiate(Asset<Template>("widget_tests/bars"));
        Step();
    }

    UIProgressBar& Bar(std::string_view name) const { return Root->Find(name)->RequireComponent<UIProgressBar>(); }
    // Measured from the tip's anchor and not in the world, so the numbers do not depend on where
    // the bar stands.
    Vector2 TipOf(std::string_view name) const {
        return RectTransform::Of(*Root->Find(std::string(name) + "/Fill/Tip")).GetAnchoredPosition();
    }
    std::string SpriteOf(std::string_view name) const { return Bar(name).FillAmount()->GetSprite().GetKey(); }

    SceneObject* Root = nullptr;
};

TEST_F(ProgressBarTest, TheTipFollowsTheFillFromEitherEnd) {
    Bar("FromLeft").SetProgress(0.25f);
    Bar("FromRight").SetProgress(0.25f);

    const Vector3 left = Bar("FromLeft").GetProgressPosition();
    // The result is dropped on purpose: the call is made because it moves the tip.
    Bar("FromRight").GetProgressPosition();

    // The same quarter puts the tips at -50 and 50, mirrored, since the two bars fill from
    // opposite ends.
    EXPECT_FLOAT_EQ(TipOf("FromLeft").X, -50);
    EXPECT_FLOAT_EQ(TipOf("FromRight").X, 50);
    EXPECT_EQ(left, Root->Find("FromLeft/Fill/Tip")->GetPosition());
}

TEST_F(ProgressBarTest, ARoundGaugeTurnsItsRotorAndOthersAnswerTheirOwnPlace) {
    Bar("Round").SetProgress(0.5f);
    Bar("Round").GetProgressPosition();
    // Half of a full turn, with the minus sign for the direction: 0.5 * -360 = -180.
    EXPECT_FLOAT_EQ(Root->Find("Round/Rotor")->GetLocalRotation(), -180);

    Bar("Untracked").SetProgress(0.7f);
    // With no tip or rotor to follow, the bar answers with its own position, whatever the
    // progress.
    EXPECT_EQ(Bar("Untracked").GetProgressPosition(), Root->Find("Untracked")->GetPosition());
}

TEST_F(ProgressBarTest, TheDesignedSpriteStaysUntilTheGaugeHasOnceRunLow) {
    Bar("FromLeft").ResetState(0.5f);
    EXPECT_EQ(SpriteOf("FromLeft"), "ui/bar_fill_gold");
    EXPECT_FLOAT_EQ(Bar("FromLeft").Progress(), 0.5f);

    Bar("FromLeft").SetForegroundSprite(UIProgressBarSpriteType::LowTime);
    EXPECT_EQ(SpriteOf("FromLeft"), "ui/bar_fill_red");
    // The reset now gives teal and not the designed gold, because the low-time sprite has been
    // used in between. Called without an amount, it also empties the bar.
    Bar("FromLeft").ResetState();
    EXPECT_EQ(SpriteOf("FromLeft"), "ui/bar_fill_teal");
    EXPECT_FLOAT_EQ(Bar("FromLeft").Progress(), 0);

    Bar("Round").SetForegroundSprite(UIProgressBarSpriteType::LowTime);
    // The round gauge keeps its ring sprite, as a straight bar's fill would not fit it.
    EXPECT_EQ(SpriteOf("Round"), "ui/ring_fill");
}

}  // namespace
}  // namespace Game
