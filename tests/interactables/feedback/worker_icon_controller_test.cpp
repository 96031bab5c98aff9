/*
 * Checks the row of icons a home shows for its workers: their order, their places, their faces and
 * the signals that change them. The fixture builds the row under a home with two icon places. Most
 * tests call the row's handlers directly, while the last one fires the signals on the home's bus
 * and the level's bus. The row turns its lit icons round whenever it sorts, so the order of calls
 * in a test decides the order it expects.
 */
#include "interactables/feedback/worker_icon_controller.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/installer.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "interactables/feedback/worker_icon.h"
#include "interactables/feedback/worker_signals.h"
#include "map/workers/worker_signals.h"
#include "tests/app/game_test.h"
#include "tests/interactables/object_doubles.h"
#include "tests/map/level_doubles.h"
#include "tests/map/level_scene.h"

namespace Game {

/// The worker registry's signals, as the level declares them.
class IconRowWorkerSignalsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<WorkerBusySignal, WorkerFreeSignal>();
    }
};

// The fixture asks for this installer by its name as a string, so the type is registered under
// that name.
const ComponentType<IconRowWorkerSignalsInstaller> iconRowWorkerSignalsInstallerType;

namespace {

class WorkerIconControllerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadInstallers({});
        Testing::LoadLevelScene({"IconRowWorkerSignalsInstaller"}, [this](SceneObject& root) {
            SceneObject& home = SceneObject::CreateDormant("Home", &root);
            home.AddComponent<Scope>();
            _home = &home.AddComponent<Fakes::FakeObject>();
            home.AddComponent<Fakes::FakeObjectInstaller>();
            // The places differ only in X, which lets Shown tell them apart by that one number.
            _home->IconPlaces = {{1, 0, 0}, {2, 0, 0}};
            _icons = &Asset<Template>("objects/feedback/worker_icons")
                          ->Build(&home)
                          .RequireComponent<WorkerIconController>();
        });
        Step();
    }

    /// The workers in the order shown, and where each icon stands.
    std::vector<std::pair<IWorker*, float>> Shown() const {
        std::vector<std::pair<IWorker*, float>> shown;
        for (const auto& [worker, icon] : _icons->GetShown()) {
            shown.emplace_back(worker, icon->Object().GetPosition().X);
        }
        return shown;
    }

    Fakes::FakeObject* _home = nullptr;
    WorkerIconController* _icons = nullptr;
    // The row hands back pointers to its workers, so the fakes are members and outlast the calls
    // of a test.
    Fakes::FakeWorker _a, _b, _c;
};

TEST_F(WorkerIconControllerTest, LitIconsComeFirstInReverseAndDimmedOnesKeepTheirOrderBehind) {
    // The row reads a, then b a, then c a b. The second entry of a adds no icon but sorts once
    // more, which gives b a c.
    _icons->OnWorkerEnter(_a);
    _icons->OnWorkerEnter(_b);
    _icons->OnWorkerEnter(_c);
    _icons->OnWorkerEnter(_a);
    // Each entry sorts, turning the lit row round; the home has places for two, so the third stands at the home.
    EXPECT_EQ(Shown(), (std::vector<std::pair<IWorker*, float>>{{&_b, 1}, {&_a, 2}, {&_c, 0}}));

    // With b dimmed, the lit a c turns round to c a, and b goes behind them to the third place.
    _icons->OnWorkerBusy(_b);
    EXPECT_EQ(Shown(), (std::vector<std::pair<IWorker*, float>>{{&_c, 1}, {&_a, 2}, {&_b, 0}}));
    EXPECT_EQ(_icons->GetShown()[2].second->State, WorkerIcon::EState::Disable);
}

TEST_F(WorkerIconControllerTest, AWorkerBeyondTheRowsPlacesIsNotShownAndAnUnknownOneIsIgnored) {
    Fakes::FakeWorker fourth;
    for (IWorker* worker : std::vector<IWorker*>{&_a, &_b, &_c, &fourth}) {
        _icons->OnWorkerEnter(*worker);
    }
    // The row's limit is not the number of the home's places: it holds three icons though the home
    // offers only two places.
    EXPECT_EQ(_icons->GetShown().size(), 3);

    Fakes::FakeWorker stranger;
    // Work reported for a worker who never entered must not add an icon or disturb the row.
    _icons->OnWorkerBusy(stranger);
    EXPECT_EQ(_icons->GetShown().size(), 3);
}

TEST_F(WorkerIconControllerTest, EachPlaceShowsItsOwnWorkersFaceLitAndDimmed) {
    // Reads the sprite key from the child named by the look, "Lit" or "Dimmed", of the icon at
    // that position in the row. The position must be below the size of the shown row.
    const auto faceAt = [this](size_t place, std::string_view look) {
        return _icons->GetShown()[place]
            .second->Object()
            .Find(look)
            ->RequireComponent<SpriteRenderer>()
            .Sprite.GetKey();
    };
    _a.Portrait = Asset<Sprite>("workers/portraits/chief");
    _b.Portrait = Asset<Sprite>("workers/portraits/boy");
    _icons->OnWorkerEnter(_a);
    _icons->OnWorkerEnter(_b);
    // The two entries leave b before a. Dimming a keeps it behind, so place 0 is the boy and place
    // 1 the chief.
    _icons->OnWorkerBusy(_a);
    EXPECT_EQ(faceAt(0, "Lit"), "workers/portraits/boy");
    EXPECT_EQ(faceAt(1, "Dimmed"), "workers/portraits/chief");

    // A worker whose look changes shows its new face when it comes home; one without a face of its own shows its
    // kind's.
    _b.Portrait = Asset<Sprite>("workers/portraits/man");
    _icons->OnWorkerEnter(_b);
    // The lit row b c turns round to c b with the dimmed a behind, so the new face of b is looked
    // for at place 1.
    _icons->OnWorkerEnter(_c);
    EXPECT_EQ(faceAt(1, "Lit"), "workers/portraits/man");
    EXPECT_EQ(faceAt(0, "Lit"), _c.GetIconStack().Enable.GetKey());
}

TEST_F(WorkerIconControllerTest, TheHomeAnnouncesItsWorkersAndTheRegistryTheirWorkToTheRow) {
    // Entries travel on the home's own bus, but busy and free signals on the level's, so the row
    // has to listen to both.
    SignalBus& home = _home->Object().GetContainer().GetSignalBus();
    home.Fire(Interactables::WorkerEnterSignal{.Worker = &_a});
    home.Fire(Interactables::WorkerEnterSignal{.Worker = &_b});
    Bus().Fire(WorkerBusySignal{.Worker = &_b});
    // This worker has not entered the home, so the level-wide signal must leave the row as it is.
    Bus().Fire(WorkerBusySignal{.Worker = &_c});
    EXPECT_EQ(Shown(), (std::vector<std::pair<IWorker*, float>>{{&_a, 1}, {&_b, 2}}));

    // Being free again lights b, and with a untouched both icons are now lit.
    Bus().Fire(WorkerFreeSignal{.Worker = &_b});
    EXPECT_EQ(_icons->GetShown()[0].second->State, WorkerIcon::EState::Enable);
    EXPECT_EQ(_icons->GetShown()[1].second->State, WorkerIcon::EState::Enable);
}

}  // namespace
}  // namespace Game
