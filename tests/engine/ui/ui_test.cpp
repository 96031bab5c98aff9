/*
 * Builds small UI scenes from YAML and compares their rectangles, taps, raycasts and captured
 * pixels with worked-out values. Each test first calls Show, which writes and bakes the template
 * and sets Root; the other helpers then look objects up by name below Root. Input is queued and
 * takes effect as frames are stepped, while several tests read rectangles straight after a change
 * with no step between. The numbers rest on a starting screen of 1280 x 720, so the centre is
 * (640, 360), with y growing upwards.
 */
#include "engine/ui/ui.h"

#include "engine/assets/templates/template.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_state.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "tests/tools/bake/baking_test.h"

namespace Engine {
namespace {

class UiTest : public Testing::BakingTest {
protected:
    void Show(const std::string& children) {
        // The text passed in has to start with a line break and indent its objects by two spaces,
        // so that they become entries of the root canvas's children.
        Write("templates/screen.yaml", "Canvas:\nchildren:" + children);
        ASSERT_EQ(Bake(), "");
        Root = &Instantiate(Asset<Template>("screen"));
    }

    // Dereferences the lookup at once, so Show must have run and the name must exist below Root.
    SceneObject& Named(std::string_view name) const { return *Root->FindDescendant(name); }
    RectTransform& RectOf(std::string_view name) const { return RectTransform::Of(Named(name)); }

    /// Left, bottom, right and top in whole pixels.
    std::vector<long> Pixels(std::string_view name) const {
        const Rect rect = RectOf(name).GetScreenRect();
        return {std::lround(rect.Min.X), std::lround(rect.Min.Y), std::lround(rect.Max.X), std::lround(rect.Max.Y)};
    }

    // Click only queues the press and release; the two steps let the UI take them in before the
    // test looks at the result.
    void Tap(Vector2 point) {
        InputQueue::Click(point);
        Step(2);
    }

    // Clicks is a running total that no test resets, so a later check also covers every tap made
    // before it.
    void CountClicks(std::string_view name) {
        Named(name).RequireComponent<Button>().OnClick.Add(this, [this] { ++Clicks; });
    }

    SceneObject* Root = nullptr;
    int Clicks = 0;
};

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(UiTest, AnchorsHoldOnEveryScreenAndThroughACamera) {
    Show(R"(
  Holder:
    children:
      Corner: {RectTransform: {Anchor: TopRight, Margins: 10, Size: 60}}
      Strip: {RectTransform: {Anchor: FillBottom, Height: 40, Margins: [20, 0]}})");
    EXPECT_THAT(Pixels("Corner"), ElementsAre(1210, 650, 1270, 710));

    Screen::SetSize(640, 480);
    Step();
    // Half the width and two thirds of the height give a scale of 0.5, the smaller ratio: the
    // margin of 10 becomes 5 and the size of 60 becomes 30, hence 605 to 635.
    EXPECT_THAT(Pixels("Corner"), ElementsAre(605, 445, 635, 475));

    Screen::SetSize(1680, 720);
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Object().SetPosition({7, 3});
    Root->RequireComponent<Canvas>().SetCamera(&camera);
    Root->RequireComponent<Canvas>().SetMode(CanvasMode::Camera);
    // The screen is wider but no taller, so the scale stays 1 and the strip grows to 1680 less 20
    // on either side.
    EXPECT_THAT(Pixels("Strip"), ElementsAre(20, 0, 1660, 40));
    // The strip lies on the lower edge of the view, which is the camera's height of 3 less its
    // orthographic half height.
    EXPECT_NEAR(RectOf("Strip").GetWorldCorners()[0].Y, 3 - camera.OrthographicSize, 0.001);
}

TEST_F(UiTest, MovingOrReparentingTheObjectKeepsTheRectangleInStep) {
    Show(R"(
  Box: {RectTransform: {Size: 200}}
  Pin: {RectTransform: {Anchor: BottomLeft, Size: 10}})");
    Named("Pin").SetPosition({100, 50});
    EXPECT_EQ(RectOf("Pin").GetAnchoredPosition(), (Vector2{100, 50}));
    Named("Pin").SetParent(&Named("Box"));
    // The rectangle stays where it was on the screen. Had the anchored position been kept instead,
    // Pin would start at (640, 310), as the lower left corner of Box is at (540, 260).
    EXPECT_THAT(Pixels("Pin"), ElementsAre(100, 50, 110, 60));
}

TEST_F(UiTest, NestedLayoutsFollowTheirContentWithoutWaitingForAFrame) {
    Show(R"(
  Panel:
    RectTransform: {Anchor: BottomLeft, Width: 300}
    VerticalLayout: {Padding: 10, Spacing: 5, Align: FillTop}
    children:
      Row:
        HorizontalLayout: {Spacing: 10}
        children:
          Icon: {RectTransform: {Size: 40}}
          Rest: {RectTransform: {Height: 20}, LayoutElement: {FlexibleWidth: 1}}
      Grid:
        GridLayout: {CellSize: [100, 50]}
        children: {A: {}, B: {}, C: {}})");
    // The height is padding 10, row 40, spacing 5, grid 100 and padding 10. The grid needs two
    // rows because only two cells of 100 fit into the inner width of 280.
    EXPECT_THAT(Pixels("Panel"), ElementsAre(0, 0, 300, 165));
    EXPECT_THAT(Pixels("Rest"), ElementsAre(60, 125, 290, 145));
    // C is alone in the second row and is centred there: 10 + (280 - 100) / 2 = 100.
    EXPECT_THAT(Pixels("C"), ElementsAre(100, 10, 200, 60));

    Named("C").SetActive(false);
    RectOf("Icon").SetHeight(60);
    // Without C the grid is one row of 50, and the taller icon makes the row 60: 10 + 60 + 5 + 50
    // + 10 = 135.
    EXPECT_THAT(Pixels("Panel"), ElementsAre(0, 0, 300, 135));
}

TEST_F(UiTest, AClickNeedsAnUncoveredWillingButtonUnderBothPressAndRelease) {
    Show(R"(
  Window:
    CanvasGroup:
    children:
      Ok: {RectTransform: {Size: 100}, Button: {}, children: {Face: {Image: {}}}}
      Sound: {RectTransform: {Anchor: BottomLeft, Size: 50}, Image: {}, Toggle: {Mark: On}, children: {On: {}}}
  Shield: {active: false, TapArea: {}})");
    CountClicks("Ok");
    // Ok has no image of its own; the tap lands on its child Face and still counts for the button.
    Tap({640, 360});
    Tap({20, 20});
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Named("On").IsActiveSelf());
    EXPECT_TRUE(Ui::TakesTaps(Named("Ok")));

    // Pressed on Ok, which spans 590 to 690, and released beside it. The unchanged count checked
    // further down shows that this was no click.
    InputQueue::PressFinger(0, {640, 360});
    InputQueue::ReleaseFinger(0, {900, 360});
    Step(3);

    Named("Shield").SetActive(true);
    Tap({640, 360});
    EXPECT_FALSE(Ui::TakesTaps(Named("Ok")));
    Named("Shield").SetActive(false);

    // A group that is not interactable refuses the click but still stops the pointer, so
    // IsPointerOver stays true until BlocksInput is turned off.
    auto& group = Named("Window").RequireComponent<CanvasGroup>();
    group.Interactable = false;
    Tap({640, 360});
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Ui::IsPointerOver());

    group.BlocksInput = false;
    group.SetAlpha(0);
    EXPECT_FALSE(Ui::IsPointerOver());
    EXPECT_FALSE(Ui::IsVisible(Named("Ok")));
}

TEST_F(UiTest, ANestedCanvasMaySortAboveLaterSiblings) {
    Show(R"(
  Raised: {Canvas: {OverrideSorting: true, SortingOrder: 1}, Image: {}}
  Later: {Image: {}})");
    // Hits are listed from the top down; without the override Later would come first.
    EXPECT_THAT(Ui::RaycastAll({5, 5}), ElementsAre(&Named("Raised"), &Named("Later")));
}

// Whether input reaches an object is found from the object upwards, and ends at the first that turns it away; it must
// say what the whole state says, clips, overriding canvases, groups and disabled canvases alike, in whatever order the
// graphics of one point are asked.
TEST_F(UiTest, InputReachesWhatTheWholeStateWouldLetItReach) {
    Show(R"(
  Clip:
    RectTransform: {Anchor: BottomLeft, Size: 400}
    Mask:
    children:
      Inside: {RectTransform: {Size: 800}, Image: {}}
      Raised:
        Canvas: {OverrideSorting: true}
        children:
          Free: {RectTransform: {Size: 800}, Image: {}}
      RaisedAndClipped:
        RectTransform: {Size: 200}
        Canvas: {OverrideSorting: true}
        Mask:
        children:
          Held: {RectTransform: {Size: 800}, Image: {}}
  Quiet:
    CanvasGroup: {BlocksInput: false}
    children:
      Hushed: {Image: {}}
      Loud: {CanvasGroup: {}, Image: {}}
  Off:
    Canvas: {enabled: false}
    children:
      Lit: {Canvas: {}, Image: {}}
      Dark: {Image: {}})");
    std::vector<SceneObject*> objects;
    for (const char* name : {"Clip", "Inside", "Raised", "Free", "RaisedAndClipped", "Held", "Quiet", "Hushed", "Loud",
                             "Off", "Lit", "Dark"}) {
        objects.push_back(&Named(name));
    }
    // The first point is inside both masks, the second only inside Clip (0 to 400), the third
    // outside both but still within the 800 wide images, which reach to 600, and the last beyond
    // those as well.
    for (const Vector2 point : {Vector2{150, 150}, Vector2{350, 350}, Vector2{500, 500}, Vector2{640, 360}}) {
        for (int order = 0; order < 2; ++order) {
            // Shared by all objects of one pass, so what one call leaves there can affect the
            // next. Running the pass again in reverse shows that the answers don't depend on the
            // order.
            std::vector<const SceneObject*> refusing;
            for (SceneObject* object : objects) {
                const Vector2 world = Canvas::GetWorldToScreen(*object).Inverse().Apply(point);
                const CanvasState state = CanvasState::Of(*object);
                // An empty Clip means that nothing cuts the object off.
                const bool isTaken = state.IsShown && state.BlocksInput && (!state.Clip || state.Clip->Contains(world));
                EXPECT_EQ(CanvasState::TakesInputAt(*object, world, refusing), isTaken)
                    << object->GetName() << " at " << point.X << ", " << point.Y;
            }
            std::ranges::reverse(objects);
        }
    }
    EXPECT_THAT(Ui::RaycastAll({150, 150}), UnorderedElementsAre(&Named("Inside"), &Named("Free"), &Named("Held")));
    // Free escapes the mask of Clip because its canvas overrides sorting; Held does not escape the
    // mask on its own canvas.
    EXPECT_THAT(Ui::RaycastAll({500, 500}), ElementsAre(&Named("Free")));
}

TEST_F(UiTest, ScrollingCancelsTheClickMasksRowsAndSettlesAtTheEnd) {
    Show(R"(
  List:
    RectTransform: {Size: 200}
    ScrollView:
    children:
      Rows:
        RectTransform: {Anchor: FillTop}
        VerticalLayout: {Align: FillTop}
        children:
          First: {RectTransform: {Height: 250}, Image: {}, Button: {}}
          Last: {RectTransform: {Height: 250}, Image: {}})");
    CountClicks("First");
    const auto& list = Named("List").RequireComponent<ScrollView>();
    EXPECT_FALSE(Ui::IsVisible(Named("Last")));
    // Unmasked, Last would reach from -40 to 210 and be hit here; the list shows only 260 to 460.
    EXPECT_EQ(Ui::Raycast({640, 100}), nullptr);

    // Press and release are both over First, so only the drag between them can have cancelled the
    // click. The drag covers 160 of the 300 hidden units, and the movement that goes on after the
    // release has to bring the list to its end, where Y is 0.
    InputQueue::PressMouse({640, 280});
    for (float y = 280; y <= 440; y += 40) {
        InputQueue::MoveMouse({640, y});
        Step();
    }
    InputQueue::ReleaseMouse({640, 440});
    StepSeconds(3);
    EXPECT_EQ(Clicks, 0);
    EXPECT_NEAR(list.GetNormalizedPosition().Y, 0, 0.001);

    InputQueue::TurnWheel({0, 20});
    Step();
    EXPECT_NEAR(list.GetNormalizedPosition().Y, 1, 0.001);
}

TEST_F(UiTest, FillsMasksAndGroupsShapeThePicture) {
    Show(R"(
  Back: {Image: {Color: "#000"}}
  Bar: {RectTransform: {Anchor: TopLeft, Size: 100}, Image: {Fill: FromRight, FillAmount: 0.25}}
  Dial: {RectTransform: {Size: 100}, Image: {Fill: Clockwise, FillAmount: 0.3}}
  Hole:
    RectTransform: {Anchor: TopRight, Size: 100}
    Mask:
    CanvasGroup: {Alpha: 0.5}
    children: {Large: {RectTransform: {Size: 400}, Image: {}}})");
    const Bitmap picture = Rendering::Capture();
    // Picture rows count from the top. Bar is filled from x = 75 to 100; Dial covers 108 degrees
    // clockwise from the top, so the probe at 45 degrees is white and those at about 153 and 315
    // are black; Hole shows white at half alpha, 128, and nothing left of x = 1180.
    const struct {
        int X, Y, Red;
    } probes[] = {{90, 50, 255}, {60, 50, 0},     {670, 330, 255}, {610, 330, 0},
                  {660, 400, 0}, {1200, 50, 128}, {1170, 50, 0}};
    for (const auto& [x, y, red] : probes) {
        EXPECT_NEAR(picture.At(x, y).R, red, 2) << x << ", " << y;
    }
}

}  // namespace
}  // namespace Engine
