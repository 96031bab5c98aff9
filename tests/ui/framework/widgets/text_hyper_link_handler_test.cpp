/*
 * Taps link texts and checks which addresses the device was asked to open. The fixture listens to
 * the device and keeps the addresses in order, so a link without one shows up as an unchanged list
 * together with a reported error.
 */
#include "engine/assets/templates/template.h"
#include "engine/device/device.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class LinkTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        Root = &GetContainer().Instantiate(Asset<Template>("widget_tests/links"));
        // Subscribed before the first tap, so no opening is missed.
        Device::OnLinkOpened().Add(this, [this](const std::string& url) { Opened.push_back(url); });
        Step();
    }

    void Tap(std::string_view name) {
        InputQueue::Click(RectTransform::Of(*Root->Find(name)).GetScreenRect().Center());
        Step(2);
    }

    SceneObject* Root = nullptr;
    std::vector<std::string> Opened;
};

TEST_F(LinkTest, ALinkOpensItsAddressAndOneWithoutIsReported) {
    Tap("Terms");
    EXPECT_THAT(Opened, ElementsAre("https://example.org/terms"));

    Tap("Blank");
    // Still the one entry from the first link: the blank one was not passed on as an empty
    // address.
    EXPECT_THAT(Opened, SizeIs(1));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("TextHyperLinkHandler: Link pressed, but url is empty. Text: [Nowhere]")));
}

}  // namespace
}  // namespace Game
