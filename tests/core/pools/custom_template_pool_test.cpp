/*
 * These tests follow items from a template into a pool, out to the caller and back, using a spark
 * that records its state at each hand-over. The template counts its builds, which shows when a
 * pool makes new items and when it reuses idle ones. The same template also feeds a cleanable pool
 * and a one-item factory, and the last test covers the argument tuple.
 */
#include "core/pools/custom_template_pool.h"

#include "core/logging/log_utility.h"
#include "core/pools/argument_tuple.h"
#include "core/pools/cleanable_pool.h"
#include "core/pools/component_from_template_factory.h"
#include "engine/scene/world.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

/// A spark that remembers how it was spawned and returned.
class Spark final : public Component, public ICustomTemplatePoolable<int> {
public:
    // Despawn is given just the item, so this is how a spark can tell which template it came from.
    const Blueprint* GetTemplate() const override { return Source; }
    void OnSpawn(int size) override {
        Size = size;
        WasActiveAtSpawn = Object().IsActiveSelf();
    }
    void OnDespawn() override { WasActiveAtDespawn = Object().IsActiveSelf(); }

    const Blueprint* Source = nullptr;
    int Size = 0;
    // The two flags start at the opposite of what is expected, so a passing check also proves that
    // the callback ran: active at spawn, inactive at despawn.
    bool WasActiveAtSpawn = false;
    bool WasActiveAtDespawn = true;
};

class SparkTemplate final : public Blueprint {
public:
    // The object is created dormant and gets its Source before anyone else sees it. Activating it
    // is left to the pool or factory that asked for it.
    SceneObject& Build(SceneObject* parent) const override {
        ++Built;
        SceneObject& object = SceneObject::CreateDormant("spark", parent);
        object.AddComponent<Spark>().Source = this;
        return object;
    }

    // Mutable because Build is const but has to count its calls.
    mutable int Built = 0;
};

class CustomTemplatePoolTest : public Testing::EngineTest {
protected:
    static DiContainer& Container() { return World::Get().GetContainerOf(Scenes::GetActive()); }

    SceneObject& _group = SceneObject::Create("effects");
    SparkTemplate _red;
    SparkTemplate _blue;
};

TEST_F(CustomTemplatePoolTest, EachTemplateHasItsOwnPool) {
    CustomTemplatePool<Spark, int> pool(Container(), {.InitialSize = 2}, &_group);
    pool.WarmUp(_red);
    pool.WarmUp(_red);
    // A second warm-up of the same template adds nothing: two builds, not four.
    EXPECT_EQ(_red.Built, 2);

    Spark& red = pool.Spawn(_red, "red", 3);
    Spark& blue = pool.Spawn(_blue, "blue", 4);
    EXPECT_EQ(red.Size, 3);
    EXPECT_TRUE(red.WasActiveAtSpawn);
    EXPECT_EQ(red.Object().GetParent(), &_group);
    // Blue was never warmed up, yet its first spawn still builds the full initial size of 2, one
    // handed out and one idle.
    EXPECT_EQ(_blue.Built, 2);

    pool.Despawn(blue);
    EXPECT_FALSE(blue.WasActiveAtDespawn);
    EXPECT_FALSE(blue.Object().IsActiveSelf());
    // Two blue items are idle now, so getting this one back shows that the last item returned is
    // the first to go out again.
    EXPECT_EQ(&pool.Spawn(_blue, "blue", 5), &blue);
}

TEST_F(CustomTemplatePoolTest, AColdPoolIsTracedOnce) {
    // Tags and types filter what is traced, so both are set before the first spawn makes the pool.
    Tvn::LogUtility::EditActiveTags() = {GameLogTag::Manager};
    Tvn::LogUtility::EditActiveTypes() = {LogType::Log};
    CustomTemplatePool<Spark, int> pool(Container(), {}, &_group);

    pool.Spawn(_red, "sparks/red", 1);
    pool.Spawn(_red, "sparks/red", 1);

    EXPECT_TRUE(HasLogged("CustomTemplatePool: the pool of sparks/red is cold; warm it up first"));
    // Both items are still out, so neither spawn could reuse the other's: two spawns, two builds
    // and no spare from the default settings.
    EXPECT_EQ(_red.Built, 2);
}

TEST_F(CustomTemplatePoolTest, ClearDestroysTheIdleItemsAndForgetsThePools) {
    CustomTemplatePool<Spark, int> pool(Container(), {.InitialSize = 1}, &_group);
    Spark& out = pool.Spawn(_red, "red", 1);
    pool.WarmUp(_blue);

    pool.Clear();
    Step();

    // The idle blue item is gone after the frame, while the red one that was out stays alive under
    // the group.
    EXPECT_THAT(_group.GetChildren(), ElementsAre(&out.Object()));
    // Clear has dropped the red pool, so the item has nowhere to return to and the lookup throws.
    EXPECT_THROW(pool.Despawn(out), std::out_of_range);
}

TEST_F(CustomTemplatePoolTest, ACleanablePoolTakesBackWhatIsOut) {
    const BlueprintHandle template_ = [this](SceneObject* parent) -> SceneObject& { return _red.Build(parent); };
    const auto pool = Container().Create<CleanablePool<Spark, int>>(template_, PoolSettings{}, &_group);
    std::vector<Spark*> out;
    for (int size = 0; size < 3; ++size) {
        out.push_back(&pool->Spawn(size));
    }
    // One item goes back by hand, so Dispose meets both kinds: one already idle and two still out.
    pool->Despawn(*out[0]);

    pool->Dispose();

    EXPECT_EQ(pool->GetOutCount(), 0);
    EXPECT_EQ(pool->GetActiveCount(), 0);
    // The flag starts as true, so false on all three shows that Dispose ran OnDespawn for the two
    // it took back, after switching them off.
    EXPECT_THAT(out, Each(Field(&Spark::WasActiveAtDespawn, false)));
}

TEST_F(CustomTemplatePoolTest, AFactoryMakesOneInjectedItemFromItsTemplate) {
    const ComponentFromTemplateFactory<Spark> factory(
        [this](SceneObject* parent) -> SceneObject& { return _red.Build(parent); }, Container(), &_group);

    const Spark& spark = factory.Create();

    EXPECT_EQ(spark.Object().GetParent(), &_group);
    // Build leaves the object dormant, so Create must have activated it.
    EXPECT_TRUE(spark.Object().IsActiveInHierarchy());
}

TEST(ArgumentTupleTest, IsFullOnceEveryItemIsSet) {
    ArgumentTuple<std::string, int> pair;
    pair.Item1 = "ada";
    EXPECT_FALSE(pair.IsFull());

    pair.Item2 = 7;
    EXPECT_TRUE(pair.IsFull());
    EXPECT_EQ(pair.ToString(), "ada 7");
    EXPECT_EQ(ArgumentTuple<int>(3).ToString(), "3");
    // Zero-valued integers do not count as set: being set is tracked apart from the value. The
    // extra parentheses keep the template's commas from splitting the macro's arguments.
    EXPECT_FALSE((ArgumentTuple<int, int, int>().IsFull()));
}

}  // namespace
}  // namespace Game
