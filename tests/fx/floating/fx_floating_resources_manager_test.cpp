/*
 * Spends and drops resources in a running level, then reads the labels back from the loaded scene
 * and checks their text, height and covered area as time is stepped. Labels come as two component
 * types, so the checks that mix spending with dropping search for both. Labels are looked for
 * after a step, not straight after the call that asks for them. Each test ends by letting its
 * labels run out until the manager counts none.
 */
#include "fx/floating/fx_floating_resources_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

/// Labels on a level that shows wood and food, without a HUD, so that they stand at map positions.
class FXFloatingResourcesManagerTest : public Fakes::GoalLevelTest {
protected:
    // The visible kinds are chosen before the level starts, so it never runs with another set.
    void SetUp() override {
        Settings.VisibleResourceTypes = {EResourceType::Wood, EResourceType::Food};
        StartLevel({"type=event\nevent=never\ncount=1"});
    }

    static FXFloatingResourcesManager& Labels() { return Get<FXFloatingResourcesManager>(); }

    /// The labels that show now, with their texts and heights.
    template <class Label>
    static std::vector<std::pair<std::string, float>> Shown() {
        // Labels come in the order the scene search finds them, not the order they started, so a
        // test that expects two of them matches without regard to order.
        std::vector<std::pair<std::string, float>> shown;
        for (Label* label : Scenes::GetActive().LoadedRoot->GetComponentsInChildren<Label>()) {
            shown.emplace_back(label->GetText().GetText(), label->Object().GetPosition().Y);
        }
        return shown;
    }

    /// What each label on show covers: its icon and its text.
    static std::vector<Rect> Covered() {
        std::vector<Rect> covered;
        // Grows the label's own rectangle by both corners of each direct child, which gives the
        // smallest box around them all. Deeper descendants are not looked at.
        const auto add = [&covered](const Component& label) {
            Rect extent = RectTransform::Of(label).GetWorldRect();
            for (SceneObject* part : label.Object().GetChildren()) {
                const Rect rect = RectTransform::Of(*part).GetWorldRect();
                extent = extent.Including(rect.Min).Including(rect.Max);
            }
            covered.push_back(extent);
        };
        for (auto* label : Scenes::GetActive().LoadedRoot->GetComponentsInChildren<FXFloatingResource>()) {
            add(*label);
        }
        for (auto* label : Scenes::GetActive().LoadedRoot->GetComponentsInChildren<FXNegativeFloatingResource>()) {
            add(*label);
        }
        return covered;
    }
};

// With two stacks the later one, three food, is alone on show after one frame; the two wood have
// joined it 0.2 s later.
TEST_F(FXFloatingResourcesManagerTest, LabelsStartInReverseOrderAndTheFirstRisesHighest) {
    Labels().SpendResources({1, 1, 0}, {{2, EResourceType::Wood}, {3, EResourceType::Food}});
    Step();
    EXPECT_THAT(Shown<FXNegativeFloatingResource>(), ElementsAre(Pair("-3", _)));
    StepSeconds(0.2);
    EXPECT_THAT(Shown<FXNegativeFloatingResource>(), UnorderedElementsAre(Pair("-3", _), Pair("-2", _)));
    // Now 1.9 s and a frame have passed. From height 1 the food label is near 1 + 3 = 4, while the
    // wood label, which started later, is still a little short of 1 + 2 = 3; hence 2.9 with the
    // wider tolerance.
    StepSeconds(1.7);
    // Index 1 rises by 3 units, index 0 by 2, each over 2 s.
    EXPECT_THAT(Shown<FXNegativeFloatingResource>(),
                UnorderedElementsAre(Pair("-3", FloatNear(4, 0.1f)), Pair("-2", FloatNear(2.9f, 0.15f))));
    // About 2.2 s in, both two-second rises are over, the late start included.
    StepSeconds(0.3);
    EXPECT_EQ(Labels().GetLabelCount(), 0);
}

TEST_F(FXFloatingResourcesManagerTest, LabelsRisingFromOnePlaceAtOnceNeverCoverEachOther) {
    // A worker brings wood home as the home's upgrade pays for more, and a crate of both kinds opens there too.
    const Vector3 home{1, 1, 0};
    Labels().DropResources(home, {{2, EResourceType::Wood}}, false);
    StepSeconds(0.1);
    // The small offset starts this label almost on top of the worker's, so the two would collide
    // if each simply rose from its own place.
    Labels().SpendResources(home + Vector3{0.2f, -0.3f, 0}, {{4, EResourceType::Wood}});
    StepSeconds(0.1);
    Labels().DropResources(home, {{10, EResourceType::Food}, {10, EResourceType::Wood}}, false);
    // Keeps the loop from passing on an empty screen: it must have seen all the labels together at
    // some point.
    size_t mostShown = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        const std::vector<Rect> covered = Covered();
        mostShown = std::max(mostShown, covered.size());
        // The second index starts after the first, so each pair is compared once and no label with
        // itself. The assertion ends the test at the first overlap, naming its frame.
        for (size_t first = 0; first < covered.size(); ++first) {
            for (size_t second = first + 1; second < covered.size(); ++second) {
                ASSERT_FALSE(covered[first].Overlaps(covered[second])) << "frame " << frame;
            }
        }
    }
    // One label from the worker, one from the upgrade and two from the crate.
    EXPECT_EQ(mostShown, 4);
    StepSeconds(1);
    EXPECT_EQ(Labels().GetLabelCount(), 0);
}

TEST_F(FXFloatingResourcesManagerTest, NothingCostsFreeAndOnlyShownOrMetaKindsAreLabelled) {
    struct Case {
        ResourceStack Stack;
        FXFloatingResourcesManager::ESign Sign;
        std::vector<std::string> Texts;
    };
    // Zero reads "Free!" when spent but "+0" when dropped. Time, hard gems and flour are labelled
    // although the level shows only wood and food; bone, equally absent from that list, gets no
    // label.
    const std::vector<Case> cases = {
        {{0, EResourceType::Wood}, FXFloatingResourcesManager::ESign::Minus, {"Free!"}},
        {{0, EResourceType::Wood}, FXFloatingResourcesManager::ESign::Plus, {"+0"}},
        {{5, EResourceType::Time}, FXFloatingResourcesManager::ESign::Plus, {"+5"}},
        {{2, EResourceType::HardGem}, FXFloatingResourcesManager::ESign::Minus, {"-2"}},
        {{2, EResourceType::Flour}, FXFloatingResourcesManager::ESign::Plus, {"+2"}},
        {{4, EResourceType::Bone}, FXFloatingResourcesManager::ESign::Plus, {}},
    };
    for (const Case& test : cases) {
        if (test.Sign == FXFloatingResourcesManager::ESign::Plus) {
            Labels().DropResources({}, {test.Stack}, true);
        } else {
            Labels().SpendResources({}, {test.Stack});
        }
        Step();
        // Both label types are gathered whatever the sign, so an extra label of the other type
        // would fail the case too.
        std::vector<std::string> texts;
        for (const auto& [text, height] : Shown<FXFloatingResource>()) {
            texts.push_back(text);
        }
        for (const auto& [text, height] : Shown<FXNegativeFloatingResource>()) {
            texts.push_back(text);
        }
        EXPECT_EQ(texts, test.Texts) << test.Stack.ToString();
        // Outlasts a label's two seconds, so the next case starts with nothing on show.
        StepSeconds(2.1);
        EXPECT_EQ(Labels().GetLabelCount(), 0);
    }
}

}  // namespace
}  // namespace Game
