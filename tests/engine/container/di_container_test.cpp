/*
 * Builds containers for the project, for scenes and for single objects, and checks how they
 * choose, inject, run and dispose what is bound in them. ScopeWith turns a function full of
 * bindings into a blueprint, which Scenes::Load or Instantiate then builds. Most tests read a
 * Journal bound in the project scope, to which Stepper adds an entry at each step of its life, so
 * the order of steps can be compared as one list. Scenes and objects reach that journal through
 * their parent scopes, which is why the fixture loads the project first.
 */
#include "engine/container/di_container.h"

#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Journal = std::vector<std::string>;

struct PingSignal {};

struct INamed {
    virtual ~INamed() = default;
    virtual std::string GetName() const = 0;
};

// Records its life as entries such as "a:tick". Construct already writes one, so the test also
// depends on Log being injected before Construct runs.
struct Stepper : Service, INamed, IInitializable, ITickable, ILateTickable, IDisposable {
    explicit Stepper(std::string name) : Name(std::move(name)) {}

    std::string GetName() const override { return Name; }
    void Construct() override { Note("construct"); }
    void Initialize() override { Note("initialize"); }
    void Tick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void Dispose() override { Note("dispose"); }
    void Note(const char* step) const { Log->push_back(Name + ":" + step); }

    std::string Name;
    Inject<Journal> Log;
    Inject<SignalBus> Bus;
};

struct Egg;

struct Hen : Service {
    Inject<Egg> Child;
};

// Needs the Hen that needs it. Construct notes whether the Hen already points back here, which
// holds only if both are wired before either is constructed.
struct Egg : Service {
    void Construct() override { SawWiredHen = Parent->Child.Get() == this; }

    Inject<Hen> Parent;
    bool SawWiredHen = false;
};

struct Coin : Component {
    void Configure(int value) { Value = value; }
    // Keeps the value as it was at injection, which shows whether Configure ran before this step.
    void Construct() override { ValueAtInjection = Value; }
    // The object must already be active when an item is spawned and already inactive when it is
    // taken back. The value -1 betrays the wrong order.
    void OnSpawn(int value) { Value = Object().IsActiveSelf() ? value : -1; }
    void OnDespawn() { Value = Object().IsActiveSelf() ? -1 : 0; }

    int Value = 0;
    int ValueAtInjection = 0;
    Inject<Journal> Log;
};

SceneObject& BuildCoin(SceneObject* parent) {
    return SceneObject::CreateDormant("coin", parent).AddComponent<Coin>().Object();
}

struct ScriptedInstaller : Installer {
    void InstallBindings(DiContainer& container) override { Install(container); }

    std::function<void(DiContainer&)> Install;
};

BlueprintHandle ScopeWith(const std::function<void(DiContainer&)>& install) {
    // Captures the function by copy, because the blueprint may be built after the caller's
    // argument is gone.
    return [install](SceneObject* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateDormant("scope", parent);
        // The bindings are handed to the installer before the Scope is added beside it.
        root.AddComponent<ScriptedInstaller>().Install = install;
        root.AddComponent<Scope>();
        return root;
    };
}

struct DiContainerTest : Testing::EngineTest {
    DiContainerTest() {
        Scenes::LoadProject(ScopeWith([this](DiContainer& container) {
            // Binds the fixture's own journal rather than a new one, so the tests can read it
            // after the scopes are gone.
            container.BindInstance(Log);
            container.DeclareSignal<PingSignal>();
        }));
    }

    static DiContainer& LoadScene(const std::function<void(DiContainer&)>& install) {
        return Scenes::Load("scene", ScopeWith(install)).LoadedRoot->GetContainer();
    }

    Journal Log;
};

TEST_F(DiContainerTest, StepsRunInBindingOrderAfterAllConstruction) {
    LoadScene([](DiContainer& container) {
        // Lazy makes no difference to a service that has steps to run: the journal still expects
        // "a" to be constructed first.
        container.Bind<Stepper>("a").Lazy();
        container.Bind<Stepper>("b");
    });
    Step();
    // Loading another scene ends the first one, which adds the two dispose entries.
    LoadScene([](DiContainer&) {});

    EXPECT_THAT(Log, ElementsAre("a:construct", "b:construct", "a:initialize", "b:initialize", "a:tick", "b:tick",
                                 "a:late", "b:late", "a:dispose", "b:dispose"));
}

TEST_F(DiContainerTest, CyclesAreWiredBeforeAnyInjectionStep) {
    DiContainer& scene = LoadScene([](DiContainer& container) {
        // Both are lazy, so resolving the Hen is what makes the pair.
        container.Bind<Hen>().Lazy();
        container.Bind<Egg>().Lazy();
    });

    EXPECT_TRUE(scene.Resolve<Hen>().Child->SawWiredHen);
}

TEST_F(DiContainerTest, InjectionStepsRunAfterThoseOfDependenciesAndBaseFirst) {
    struct Base : Service {
        void BaseStep() { Needed->Note("base"); }

        Inject<Stepper> Needed;
        // Registers the step as the member is constructed. Members of a base class come first in
        // C++, so BaseStep precedes DerivedStep.
        InjectStep First{this, &Base::BaseStep};
    };
    struct Derived : Base {
        void DerivedStep() { Needed->Note("derived"); }

        InjectStep Second{this, &Derived::DerivedStep};
    };

    LoadScene([](DiContainer& container) {
        // Bound before the Stepper that it needs, yet "a:construct" must come first: dependencies
        // outrank the order of binding.
        container.Bind<Derived>();
        container.Bind<Stepper>("a");
    });

    EXPECT_THAT(Log, ElementsAre("a:construct", "a:base", "a:derived", "a:initialize"));
}

TEST_F(DiContainerTest, BindingsAreChosenByIdConsumerAndInterface) {
    struct Chooser : Service {
        Inject<int> Number;
        Inject<int> Named{"named"};
        InjectOptional<Hen> Absent;
        InjectAll<INamed> Everyone;
    };

    DiContainer& scene = LoadScene([](DiContainer& container) {
        container.BindValue(1);
        // Counts only for Chooser, where it wins over the plain 1 that everybody else gets.
        container.BindValue(2).For<Chooser>();
        container.BindValue(3).WithId("named");
        container.Bind<Chooser>();
        container.Bind<Stepper>("a").As<INamed>();
        // Hidden under its own type, so Resolve<Stepper> finds "a" alone, while both answer to
        // INamed. Asking for a single INamed is therefore ambiguous and throws.
        container.Bind<Stepper>("b").OnlyAs<INamed>();
    });

    const Chooser& chooser = scene.Resolve<Chooser>();
    EXPECT_THAT((std::vector{scene.Resolve<int>(), *chooser.Number, *chooser.Named}), ElementsAre(1, 2, 3));
    EXPECT_FALSE(chooser.Absent);
    ASSERT_EQ(chooser.Everyone.size(), 2);
    EXPECT_EQ(chooser.Everyone[0], &scene.Resolve<Stepper>());
    EXPECT_EQ(chooser.Everyone[1]->GetName(), "b");
    EXPECT_THAT([&] { scene.Resolve<INamed>(); }, ThrowsMessage<ContainerError>(HasSubstr("more than once")));
}

TEST_F(DiContainerTest, AMissingBindingFailsTheBuildAndNamesBothSides) {
    const auto load = [] { LoadScene([](DiContainer& container) { container.Bind<Hen>(); }); };

    EXPECT_THAT(load, ThrowsMessage<ContainerError>(AllOf(HasSubstr("Hen needs"), HasSubstr("Egg"))));
    // The failed build must leave no half-made scene behind, and the next frame has to run without
    // trouble.
    EXPECT_TRUE(Scenes::GetActive().Roots.empty());
    Step();
}

TEST_F(DiContainerTest, ADisposedScopeKeepsItsServicesReadableAndPassesSignalsUp) {
    SceneObject& object = Instantiate(ScopeWith([](DiContainer& container) { container.Bind<Stepper>("a"); }));
    Stepper& service = object.GetContainer().Resolve<Stepper>();
    int heard = 0;
    // Owned by the service, so this subscription ends with it, while the fixture's own one stays.
    service.Bus->Subscribe<PingSignal>(&service, [] { FAIL(); });
    service.Bus->Subscribe<PingSignal>(this, [&] { ++heard; });

    object.DestroyNow();
    Step();
    // The scope is gone, but its service and bus remain usable, and the signal still reaches the
    // project, where it is declared.
    service.Bus->Fire<PingSignal>();

    EXPECT_TRUE(service.IsDestroyed());
    EXPECT_EQ(heard, 1);
    // There is no initialize entry: an instantiated scope initializes with its first frame, unlike
    // a loaded scene, and this one was destroyed before that.
    EXPECT_THAT(Log, ElementsAre("a:construct", "a:dispose"));
}

TEST_F(DiContainerTest, AScopeThatDestroysItselfWhileTickingTicksNoFurther) {
    struct Quitter : Service, ITickable {
        void Tick() override { Container->GetHost()->DestroyNow(); }

        Inject<DiContainer> Container;
    };
    Instantiate(ScopeWith([](DiContainer& container) {
        // Bound first and therefore ticked first, so "a" is initialized and disposed but never
        // ticks.
        container.Bind<Quitter>();
        container.Bind<Stepper>("a");
    }));

    Step();

    EXPECT_THAT(Log, ElementsAre("a:construct", "a:initialize", "a:dispose"));
}

TEST_F(DiContainerTest, AnotherObjectScopeMayBeMadeAndDisposedWhileTicking) {
    struct Replacer : Service, ITickable {
        void Tick() override {
            // Exchanging the pointer makes the replacement happen once, although Tick runs again
            // in the second frame.
            if (std::exchange(Old, nullptr)) {
                Scenes::Find("old")->DestroyNow();
                Container->Instantiate(ScopeWith([](DiContainer& container) { container.Bind<Stepper>("new"); }));
            }
        }

        SceneObject* Old = nullptr;
        Inject<DiContainer> Container;
    };
    DiContainer& scene = LoadScene([](DiContainer& container) { container.Bind<Replacer>(); });
    Instantiate(ScopeWith([](DiContainer& container) { container.Bind<Stepper>("old"); })).SetName("old");
    Step();
    Log.clear();
    // Set only after the first frame and after clearing the journal, so the list holds nothing but
    // the replacement.
    scene.Resolve<Replacer>().Old = Scenes::Find("old");

    Step(2);

    // Made in the middle of the update, it first ticks in the next frame.
    EXPECT_THAT(Log, ElementsAre("old:dispose", "new:construct", "new:initialize", "new:late", "new:tick", "new:late"));
}

TEST_F(DiContainerTest, AnObjectScopeRunsTheOneTickItHasAlsoAfterItsObjectIsSwitchedOffAndOn) {
    struct Ticker : Service, ITickable {
        void Tick() override { Log->push_back("tick"); }

        Inject<Journal> Log;
    };
    struct LateTicker : Service, ILateTickable {
        void LateTick() override { Log->push_back("late"); }

        Inject<Journal> Log;
    };
    // Each scope has just one kind of tick, so neither can rely on the other kind to start it
    // again.
    SceneObject& ticking = Instantiate(ScopeWith([](DiContainer& container) { container.Bind<Ticker>(); }));
    SceneObject& lateTicking = Instantiate(ScopeWith([](DiContainer& container) { container.Bind<LateTicker>(); }));
    Step();
    // The frame while switched off adds nothing; the one after switching on adds the second pair.
    for (const bool isActive : {false, true}) {
        ticking.SetActive(isActive);
        lateTicking.SetActive(isActive);
        Step();
    }

    EXPECT_THAT(Log, ElementsAre("tick", "late", "tick", "late"));
}

TEST_F(DiContainerTest, ComponentsMadeByBindingsAreInjectedWokenAndEndWithTheScope) {
    SceneObject& lasting = Scenes::GetProjectContainer()->GetHost()->GetRoot();
    DiContainer& scene = LoadScene([&](DiContainer& container) {
        // Places the coin under a project object, outside the scene. It must still end with the
        // scene whose container made it.
        container.BindTemplate<Coin>(BuildCoin, &lasting).WithId("template");
        container.BindNewObject<Coin>("New").WithId("object");
        container.BindNewComponent<Coin>(*container.GetHost()).WithId("component").Lazy();
    });
    // Weak handles, because the coins are to be gone by the time they are checked.
    std::vector<Weak<Coin>> coins;
    for (const char* id : {"template", "object", "component"}) {
        coins.emplace_back(&scene.Resolve<Coin>(id));
        EXPECT_TRUE(coins.back()->IsRunning()) << id;
        EXPECT_EQ(coins.back()->Log.Get(), &Log) << id;
    }

    LoadScene([](DiContainer&) {});

    EXPECT_THAT(coins, testing::Each(testing::IsFalse()));
}

TEST_F(DiContainerTest, FactoriesPassTheirArgumentsAndInject) {
    DiContainer& scene = LoadScene([](DiContainer& container) {
        container.BindFactory<Stepper, std::string>();
        container.BindComponentFactory<Coin, int>(BuildCoin);
    });

    const auto made = scene.Resolve<Factory<Stepper, std::string>>().Create("made");
    const Coin& coin = scene.Resolve<ComponentFactory<Coin, int>>().Create(7);

    // A service made by a factory is injected and constructed, but its Initialize is not called.
    EXPECT_THAT(Log, ElementsAre("made:construct"));
    // The argument reaches Configure before injection, so Construct already sees 7.
    EXPECT_EQ(coin.ValueAtInjection, 7);
}

TEST_F(DiContainerTest, APoolReusesItemsAndEmptiesTheirHandles) {
    DiContainer& scene = LoadScene(
        [](DiContainer& container) { container.BindPool<Coin, int>(BuildCoin, {.InitialSize = 1, .MaxSize = 1}); });
    auto& pool = scene.Resolve<Pool<Coin, int>>();
    EXPECT_EQ(pool.GetIdleCount(), 1);

    Coin& coin = pool.Spawn(5);
    const Weak<Coin> handle = &coin;
    EXPECT_EQ(coin.Value, 5);
    pool.Despawn(coin);
    EXPECT_EQ(coin.Value, 0);
    // The coin is already idle, and giving it back twice would put it in the pool twice.
    EXPECT_THROW(pool.Despawn(coin), ContainerError);

    EXPECT_EQ(&pool.Spawn(6), &coin);
    // The same coin is in use again, but a handle from its earlier spawn must not point to the new
    // one.
    EXPECT_FALSE(handle);
    Coin& surplus = pool.Spawn(7);
    // Given back first, this coin fills the single idle place that MaxSize allows, so the surplus
    // one is destroyed instead of kept.
    pool.Despawn(coin);
    pool.Despawn(surplus);
    Step();
    EXPECT_TRUE(surplus.IsDestroyed());
    EXPECT_EQ(pool.GetActiveCount(), 0);
}

/// Gives its coin back to the pool as it goes down, as a view gives back the items that it shows.
struct CoinHolder : Component {
    void OnDestroy() override { Lender->Despawn(*Held); }

    Pool<Coin, int>* Lender = nullptr;
    Coin* Held = nullptr;
};

/// A pool of the whole game, whose items the scenes borrow.
struct LastingPoolTest : Testing::EngineTest {
    // Loads a project of its own, because the pool must be bound there to outlast the scenes.
    LastingPoolTest() {
        Scenes::LoadProject(ScopeWith([this](DiContainer& container) {
            container.BindInstance(Log);
            container.BindPool<Coin, int>(BuildCoin, {.InitialSize = 1});
        }));
    }

    Journal Log;
};

TEST_F(LastingPoolTest, AnItemGivenBackAsTheSceneThatBorrowedItEndsIsNotLentAgain) {
    auto& pool = Scenes::GetProjectContainer()->Resolve<Pool<Coin, int>>();
    DiContainer& scene = Scenes::Load("scene", ScopeWith([](DiContainer&) {})).LoadedRoot->GetContainer();
    Coin& lent = pool.Spawn(1);
    // Under the scene's host, the borrowed coin is destroyed along with the scene.
    lent.Object().SetParent(scene.GetHost(), KeepPlace::Local);
    auto& holder = scene.GetHost()->AddComponent<CoinHolder>();
    holder.Lender = &pool;
    holder.Held = &lent;

    // Ending the first scene makes the holder return a coin that is itself going down. The pool
    // must not keep it for the next Spawn.
    Scenes::Load("next", ScopeWith([](DiContainer&) {}));
    Step();

    const Coin& next = pool.Spawn(2);
    EXPECT_FALSE(next.IsDestroyed());
    EXPECT_EQ(next.Value, 2);
}

}  // namespace
}  // namespace Engine
