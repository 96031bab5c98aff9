#include "engine/animation/figure.h"
#include "engine/animation/figure_renderer.h"
#include "engine/data/format.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "tests/tools/bake/baking_test.h"

namespace Engine {

namespace {

class FigureImporterTest : public Testing::BakingTest {
protected:
    void WriteSquare(const std::string& name, int side) {
        Write("art/toy/" + name + ".svg", Format("<svg viewBox=\"0 0 {0} {0}\"><circle r=\"4\"/></svg>", side));
    }

    /// Each picture's width and place, from back to front.
    static std::vector<std::array<long, 3>> PiecesOf(FigurePlayer& player) {
        std::vector<std::array<long, 3>> pieces;
        player.VisitPieces([&](const Sprite& sprite, const Affine& place, float) {
            pieces.push_back({std::lround(sprite.Size.X), std::lround(place.Origin.X), std::lround(place.Origin.Y)});
        });
        return pieces;
    }
};

TEST_F(FigureImporterTest, AFigureExtendsItsBaseAndIsPosedThroughItsJoints) {
    using Pieces = std::vector<std::array<long, 3>>;
    WriteSquare("small", 4);
    WriteSquare("large", 8);
    Write("figures/crane.yaml", R"(
art: toy
parts:
  hook: {in: boom, at: [10, 0], sprite: small}
  boom: {at: [0, 5], sprite: small}
skins: {heavy: {hook: large}, bare: {boom: none}}
clips:
  lift: {boom: {turn: [0, 180 Linear]}}
  slide: {mix: 1, length: 9, boom: {turn: 90, x: 40}}
)");
    Write("figures/long_crane.yaml", "{base: crane, order: [boom], parts: {hook: {at: [100, 0]}}}");
    ASSERT_EQ(Bake(), "");

    FigureRenderer& crane = SceneObject::Create("crane").AddComponent<FigureRenderer>();
    crane.StartFigure = Asset<Figure>("long_crane");
    EXPECT_EQ(PiecesOf(crane), (Pieces{{4, 0, 5}, {4, 100, 5}}));

    crane.SetSkin("heavy+bare");
    crane.Play("lift")->SetTime(0.5f);
    EXPECT_EQ(PiecesOf(crane), (Pieces{{8, 0, 105}}));

    crane.Play("slide");
    crane.FlipX = true;
    StepOneFrameOf(0.25);
    EXPECT_EQ(PiecesOf(crane), (Pieces{{8, -10, 105}}));
}

TEST_F(FigureImporterTest, FaultsAreRefusedWithTheirLine) {
    const std::pair<std::string, std::string> faults[] = {
        {"base: missing", "no figure 'missing'"},
        {"base: toy", "extends itself"},
        {"skins: {red: {arm: missing}}", "no sprite 'missing'"},
        {"clips: {go: {leg: {x: 1}}}", "no part 'leg'"},
        {"clips: {go: {arm: {x: [0, 1 Wobbly]}}}", "a number and an ease"},
        {"clips: {go: {arm: {x: {0.5: 1, 0.2: 0}}}}", "rising fractions"},
        {"clips: {go: {length: 0}}", "above 0"},
        {"states: {going: {play: go}}", "no clip 'go'"},
    };
    for (const auto& [line, message] : faults) {
        Write("figures/toy.yaml", "parts: {arm: {}}\n" + line);
        EXPECT_THAT(Bake(), testing::AllOf(testing::StartsWith("figures/toy.yaml:2"), testing::HasSubstr(message)));
    }
    Write("figures/toy.yaml", "parts: {arm: {in: hand}, hand: {in: arm}}");
    EXPECT_THAT(Bake(), testing::HasSubstr("inside itself"));

    Write("figures/toy.yaml", "parts: {arm: {}}");
    Write("templates/toy.yaml", "FigureRenderer: {Figure: toy, Clip: go}");
    EXPECT_THAT(Bake(), testing::HasSubstr("no clip 'go'"));
}

}  // namespace

}  // namespace Engine
