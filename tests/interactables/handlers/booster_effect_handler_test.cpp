/*
 * Checks which objects get an aura once the start pack is applied: those that give one of its
 * resources and can be reached. Each object has its own aura pool, booster settings and signal
 * bus, so the booster is applied to each object separately, while path signals go to all of them
 * over the level bus. The tests read the result from the pool's set.
 */
#include "interactables/framework/handlers/booster_effect_handler.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/container/di_container.h"
#include "fx/aura/i_fx_booster_aura_manager.h"
#include "interactables/framework/handlers/aviability_handler.h"
#include "interactables/framework/object_signals.h"
#include "map/paths/path_changed_signal.h"
#include "meta/boosters/booster_scene_handler.h"
#include "meta/boosters/booster_scene_settings.h"
#include "tests/interactables/handlers/handler_test.h"

namespace Game::Fakes {
namespace {

class FakeAuraPool final : public Service, public IFXBoosterAuraManager {
public:
    // Keyed by address, so showing the same provider twice keeps one entry and hiding one that
    // isn't there does nothing.
    std::set<const IFXSettingsProvider*> Shown;

    void Show(IFXSettingsProvider& provider) override { Shown.insert(&provider); }
    void Hide(IFXSettingsProvider& provider) override { Shown.erase(&provider); }
};

/// A start pack of wood.
class FakeBoosters final : public Service, public IBoosterSceneHandler {
public:
    BoosterSceneSettings StartPack{.BoosterType = BoosterType::StartPack, .Resources = {{5, EResourceType::Wood}}};

    const BoosterSceneSettings* GetBoosterSettings(BoosterType type) const override {
        // Null stands for a booster that this scene has no settings for.
        return type == BoosterType::StartPack ? &StartPack : nullptr;
    }
};

class BoosterEffectHandlerTest : public HandlerTest {
protected:
    BoosterEffectHandlerTest() { AddHome(0); }

    FakeController& AddGiver(int wayPoint, EResourceType gives) {
        FakeController& object = AddObject(wayPoint, [](DiContainer& container, SceneObject&) {
            container.Bind<AviabilityHandler>().As<IAviabilityHandler>();
            container.Bind<FakeAuraPool>().As<IFXBoosterAuraManager>();
            container.Bind<FakeBoosters>().As<IBoosterSceneHandler>();
            container.Bind<BoosterEffectHandler>();
        });
        object.Balance.Give = {{1, gives}};
        return object;
    }

    // The set holds pointers to the provider interface, and the controller's address is converted
    // to that interface before the search, so the two compare equal.
    static bool HasAura(FakeController& object) { return GetOf<FakeAuraPool>(object).Shown.contains(&object); }
    static void ApplyStartPack(FakeController& object) {
        BusOf(object).Fire(AppliedBoosterSignal{.BoosterType = BoosterType::StartPack});
    }
};

TEST_F(BoosterEffectHandlerTest, TheStartPackRingsReachableGiversOfItsResources) {
    FakeController& woodcutter = AddGiver(3, EResourceType::Wood);
    // Food isn't among the pack's resources, so this object gets the same signals as the
    // woodcutter and must stay without an aura.
    FakeController& berries = AddGiver(4, EResourceType::Food);
    Bus().Fire(PathChangedSignal{});
    // Being reachable is not enough by itself; the booster has to be applied first.
    EXPECT_FALSE(HasAura(woodcutter));

    ApplyStartPack(woodcutter);
    ApplyStartPack(berries);
    EXPECT_TRUE(HasAura(woodcutter));
    EXPECT_FALSE(HasAura(berries));

    // The booster is still applied, but the giver can no longer be reached, so its aura has to go.
    Graph().SetStatus(0, 3, Path::EPathStatus::Blocked);
    Bus().Fire(PathChangedSignal{});
    EXPECT_FALSE(HasAura(woodcutter));
}

}  // namespace
}  // namespace Game::Fakes
