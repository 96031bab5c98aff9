/*
 * Checks what a single state of an object does with boosters, gifts, stock, sounds, effects and
 * positions. Most tests build a forward object with one counting state, drive that state directly
 * and read its rows or the shared stock. Tests of removal and of state changes go through the
 * controller instead, since entering and leaving a state is its work. Sounds and effects are
 * looked up in the whole scene, because they may outlive the object that began them.
 */
#include "interactables/framework/base_state.h"

#include <gtest/gtest.h>

#include "engine/assets/templates/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
#include "interactables/framework/object_signals.h"
#include "map/resources/i_resource_manager.h"
#include "meta/boosters/booster_scene_settings.h"
#include "tests/interactables/framework/object_test.h"

namespace Game::Fakes {
namespace {

/// A state of a level played without carrying home: what it gives lands in the stock at once.
class LocalDropState final : public CountingState {
public:
    void Construct() override {
        // The base runs first, so that the flag set below is the value that stays.
        CountingState::Construct();
        _isReturnHome = false;
    }
};

const ComponentType<LocalDropState> localDropStateType;

class BaseStateTest : public ObjectTest {
protected:
    /// The one state of a new forward object, with this cost and gift.
    template <class State = CountingState>
    State& AddWorkState(ResourceStacks cost, ResourceStacks give) {
        // Cost, gift and worker count are filled in while the object is being built, because a
        // state that takes work must have its balance by then, as the last test of this fixture
        // shows.
        SceneObject& object = AddObject(2, [&](SceneObject& root) {
            root.AddComponent<ForwardStateController>();
            auto& state = SceneObject::Create("Work", &root).AddComponent<State>();
            state.BalanceSettings = BalanceSettings{.Cost = cost, .Give = give, .WorkerCount = 1};
        });
        // A cast to a reference throws when the first state is of another type, so a wrong setup
        // fails here and not later in the test.
        return dynamic_cast<State&>(*object.RequireComponent<ForwardStateController>().GetStates()[0]);
    }

    // States sit on children of the object, and the controller on the object itself, hence the
    // step to the parent.
    static StateController& ControllerOf(const BaseState& state) {
        return state.Object().GetParent()->RequireComponent<StateController>();
    }
    static int InStock(EResourceType type) { return Get<IResourceManager>().GetResourceCount(type); }
};

constexpr ResourceStack Food(int count) {
    return {count, EResourceType::Food};
}

constexpr ResourceStack Wood(int count) {
    return {count, EResourceType::Wood};
}

TEST_F(BaseStateTest, TheSuperWorkerDiscountsOnlyTheKindsThatTheStateCosts) {
    CountingState& state = AddWorkState({Food(3)}, {Wood(2)});
    // Recording has to begin before the booster is applied. The reference then shows the signals
    // as they arrive.
    const auto& applied = RecordOn<AppliedBoosterSignal>(ControllerOf(state));

    // The state costs only food, so the five wood are dropped and one food is kept. The cost row
    // then shows 3 - 1 = 2 food.
    state.AppliedBooster({BoosterType::SuperWorker, {Food(1), Wood(5)}});

    EXPECT_TRUE(state.IsSuperWorkerApplied());
    EXPECT_EQ(state.GetDiscountResources(), ResourceStacks{Food(1)});
    EXPECT_EQ(state.GetHintCostRow(), ResourceStacks{Food(2)});
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].BoosterType, BoosterType::SuperWorker);
}

TEST_F(BaseStateTest, AStateWithoutCostIgnoresTheDiscountButIsStillServedByTheSuperWorker) {
    CountingState& state = AddWorkState({}, {Wood(2)});

    // The bonus call takes its type and resources as separate arguments, yet it marks the super
    // worker just as the booster call does.
    state.AppliedBonus(BonusType::SuperWorker, {Food(1)});

    // With no cost there is nothing to discount, but the mark of the super worker must not depend
    // on that.
    EXPECT_FALSE(state.IsDiscountResources());
    EXPECT_TRUE(state.IsSuperWorkerApplied());
}

TEST_F(BaseStateTest, OtherBoostersAreNeitherRecordedNorAnnounced) {
    CountingState& state = AddWorkState({Food(1)}, {Wood(2)});

    // The food matches the cost, so it is the booster's type alone that keeps it from being
    // recorded.
    state.AppliedBooster({BoosterType::Acceleration, {Food(1)}});

    EXPECT_TRUE(state.GetAppliedBoosters().empty());
    EXPECT_FALSE(state.IsSuperWorkerApplied());
}

TEST_F(BaseStateTest, TheStartPackRaisesOnlyTheCoveredKindsOfTheGift) {
    CountingState& state = AddWorkState({}, {Wood(2), Food(1)});

    // Wood is in the gift and rises from 2 to 5. Bone is not, so its four are dropped, and the
    // food stays at one.
    state.AppliedBooster({BoosterType::StartPack, {Wood(3), {4, EResourceType::Bone}}});

    const ResourceStacks raised = {Wood(5), Food(1)};
    EXPECT_EQ(state.GetAdditionalResources(), ResourceStacks{Wood(3)});
    EXPECT_EQ(state.GetHintGiveRow(), raised);
    // The hint and the actual drop must agree, and the flag on the drop tells that an addition is
    // part of it.
    EXPECT_EQ(state.GetDropResources()->ResourceStacks, raised);
    EXPECT_TRUE(state.GetDropResources()->AdditionalResources);
}

TEST_F(BaseStateTest, CarryingHomeLeavesTheStockAloneAndAFinishAtTheObjectFillsIt) {
    // The stock is shared by both objects. The carried one goes first and leaves it at zero, so
    // the wood counted later comes from the local one alone.
    CountingState& carried = AddWorkState({}, {Wood(2)});
    carried.OnInteractionStarted();
    carried.OnInteractionFinished(1);
    EXPECT_EQ(InStock(EResourceType::Wood), 0);
    EXPECT_FALSE(carried.IsInteractaion());

    auto& local = AddWorkState<LocalDropState>({}, {Wood(2), {1, EResourceType::HardGem}});
    // The expected wood is the gift's two and the pack's one, while the hard gem of the gift must
    // not reach this stock.
    local.AppliedBooster({BoosterType::StartPack, {Wood(1)}});
    local.OnInteractionFinished(1);

    // The plain gift without its meta resources, then the start pack's addition.
    EXPECT_EQ(InStock(EResourceType::Wood), 3);
    EXPECT_EQ(InStock(EResourceType::HardGem), 0);
}

TEST_F(BaseStateTest, TheFinishingSoundAndEffectPlayOutAfterTheObjectIsRemoved) {
    CountingState& state = AddWorkState({}, {Wood(1)});
    state.AudioSettings.Finish = Asset<AudioClip>("workers/cheer");
    state.FXSettings.OnFinished = Asset<Template>("object_tests/puff");
    StateController& controller = ControllerOf(state);

    // The forward object's only state: the finish leaves it, and the object goes at once.
    controller.OnInteractionFinished(1);
    Step();

    // A controller without a scene object means that the object is gone, so whatever still plays
    // below has outlived it.
    ASSERT_EQ(controller.GetSceneObject(), nullptr);
    const auto isCheering = [](const SoundSource* source) {
        return source->IsPlaying() && source->GetClip() == Asset<AudioClip>("workers/cheer");
    };
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindComponents<SoundSource>(), isCheering));
    const SceneObject* puff = Scenes::Find("Puff");
    ASSERT_NE(puff, nullptr);
    EXPECT_NE(puff->GetComponent<FXPlayable>(), nullptr) << "played by the level's effect player";
    // Exactly one playable: the finish effect is handed to the player once, not again on removal.
    EXPECT_EQ(Get<FXPlayer>().GetPlayables().size(), 1u);
}

TEST_F(BaseStateTest, TheSparksOfEachStrokeGoBackToTheEffectPlayerOnceTheyHaveDied) {
    CountingState& state = AddWorkState({}, {Wood(1)});
    state.FXSettings.OnProcessed = Asset<Template>("objects/van/delivery_sparks");
    // Strokes follow one another without a step between them, so all three bursts are alive
    // together and none replaces another.
    for (int stroke = 0; stroke < 3; ++stroke) {
        state.OnInteractionProcessed("hit");
    }
    EXPECT_EQ(Get<FXPlayer>().GetPlayables().size(), 3u);

    // Two seconds are enough for the sparks to die. An effect still held after that would pile up
    // with each stroke.
    StepSeconds(2);
    EXPECT_TRUE(Get<FXPlayer>().GetPlayables().empty()) << "a burst without a life of its own still ends";
}

TEST_F(BaseStateTest, WithoutAnEntrySoundTheIdleLoopStartsAtOnceThoughAFinishStillPlays) {
    SceneObject& object = AddObject(2, [](SceneObject& root) {
        root.AddComponent<StateController>();
        AddState(root, "Work").AudioSettings = {.Idle = Asset<AudioClip>("workers/steps"),
                                                .Finish = Asset<AudioClip>("workers/cheer")};
        AddState(root, "Rest");
    });
    auto& controller = object.RequireComponent<StateController>();

    // The finish is sent to the state and not to the controller, so the sound plays without a
    // change of state. Leaving for the second state and coming back then enters the first one
    // anew.
    StateOf(controller, 0).OnInteractionFinished(1);
    controller.SetState(1);
    controller.SetState(0);

    // No step is taken after the entry, so the loop must already be playing when the call returns,
    // even with the finishing sound just begun.
    const auto loops = Scenes::FindComponents<SoundSource>();
    EXPECT_TRUE(std::ranges::any_of(loops, [](const SoundSource* source) {
        return source->IsPlaying() && source->GetClip() == Asset<AudioClip>("workers/steps");
    }));
}

TEST_F(BaseStateTest, AStateLeftDuringItsEntrySoundNeverStartsItsIdleLoop) {
    SceneObject& object = AddObject(2, [](SceneObject& root) {
        root.AddComponent<StateController>();
        AddState(root, "Work").AudioSettings = {.OnEnter = Asset<AudioClip>("workers/cheer"),
                                                .Idle = Asset<AudioClip>("workers/steps")};
        AddState(root, "Rest");
    });
    auto& controller = object.RequireComponent<StateController>();
    const auto isIdling = [] {
        return std::ranges::any_of(Scenes::FindComponents<SoundSource>(), [](const SoundSource* source) {
            return source->IsPlaying() && source->GetClip() == Asset<AudioClip>("workers/steps");
        });
    };
    // This half shows that three seconds suffice for the loop to start, which gives meaning to the
    // silence after the same wait below.
    controller.SetState(0);
    EXPECT_TRUE(StepUntil(isIdling, 3)) << "the loop follows the entry sound";

    // The first change ends the loop already playing. The next two enter the state and leave it
    // with no step between, while its entry sound has barely begun.
    controller.SetState(1);
    controller.SetState(0);
    controller.SetState(1);
    StepSeconds(3);
    EXPECT_FALSE(isIdling()) << "the loop that waited for the entry sound went with the state";
}

TEST_F(BaseStateTest, ACancelledInteractionStopsRunningWithoutGivingAnything) {
    // A state that drops on the spot is used on purpose: a finish would put two wood into the
    // stock, so zero shows that cancelling gave nothing.
    auto& state = AddWorkState<LocalDropState>({}, {Wood(2)});
    state.OnInteractionStarted();

    state.OnInteractionCancelled();

    EXPECT_FALSE(state.IsInteractaion());
    EXPECT_EQ(InStock(EResourceType::Wood), 0);
}

TEST_F(BaseStateTest, WhatTheStateGivesAtAWinAndWhetherItShowsAHint) {
    // A state that still has a cost gives nothing at a win, though its gift is two wood. The same
    // gift without a cost is given in full.
    EXPECT_TRUE(AddWorkState({Food(1)}, {Wood(2)}).GetGiveResources().empty());
    const ResourceStacks gift = {Wood(2)};
    EXPECT_EQ(AddWorkState({}, gift).GetGiveResources(), gift);
    EXPECT_TRUE(AddWorkState({}, gift).IsShowingHint());
    // No cost and no gift leave the hint with nothing to show.
    EXPECT_FALSE(AddWorkState({}, {}).IsShowingHint());
}

TEST_F(BaseStateTest, AnchorsAreOffsetsFromThePlaceAndOnlyTheOutlineIsMirrored) {
    CountingState& state = AddWorkState({}, {Wood(1)});
    state.FXSettings.Position = {1, 2, 0};
    state.OutlineSettings.Position = {1, 0, 0};
    SceneObject& root = *state.Object().GetParent();
    // Mirroring the root turns the outline's offset from 1 to -1 in X, while the effect's offset
    // of 1, 2 is added as it stands.
    root.SetLocalScale({-1, 1, 1});

    const Vector3 place = state.GetPosition();
    EXPECT_EQ(state.GetFXPosition(), place + Vector3(1, 2, 0));
    EXPECT_EQ(state.GetOutlinePosition(), place + Vector3(-1, 0, 0));
    EXPECT_EQ(state.GetBounds().Center(), Vector2(place.X, place.Y));
}

TEST_F(BaseStateTest, AStateAtTheOriginReportsWhereItStandsNow) {
    SceneObject& object = AddObject(-1, [](SceneObject& root) {
        root.SetPosition({0, 0, 0});
        root.AddComponent<ForwardStateController>();
        AddState(root, "Work");
    });
    auto& state = StateOf(object.RequireComponent<ForwardStateController>(), 0);

    // The object moves only after it was built, so a position remembered from the build would
    // still be the origin.
    object.SetPosition({4, 1, 0});

    EXPECT_EQ(state.GetPosition(), object.GetPosition());
}

TEST_F(BaseStateTest, OnlyAStateThatTakesNoWorkMayLackABalance) {
    const auto build = [this](bool interactable) {
        AddObject(3, [interactable](SceneObject& root) {
            root.AddComponent<ForwardStateController>();
            // The balance is left unset, and only the interactable flag differs between the two
            // builds.
            SceneObject::Create("Work", &root).AddComponent<CountingState>().Interactable = interactable;
        });
    };

    EXPECT_NO_THROW(build(false));
    // The error comes while the object is being built, so such a state never gets as far as being
    // worked.
    EXPECT_THROW(build(true), std::runtime_error);
}

}  // namespace
}  // namespace Game::Fakes
