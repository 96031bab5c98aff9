/*
 * Supplies a level object for handler tests: a component that implements the interfaces the
 * handlers ask for, with a single state inside it. Tests write its public fields, and the getters
 * read them at the moment of the question, so a change shows in the next answer but sends no
 * signal. Calls that tests care about leave a trace in a counter, a list or a flag, and many other
 * commands do nothing. A separate light service answers through a function that a test can
 * replace.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/injectable.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/path_controller.h"
#include "interactables/framework/providers/bonus_effect_provider.h"
#include "interactables/framework/providers/fx_settings_provider.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "interactables/framework/providers/hint_tutorial_provider.h"
#include "interactables/framework/providers/outline_provider.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/framework/providers/tapable.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_capabilities.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "level/vocabulary/hint_provider.h"
#include "level/vocabulary/map_object_settings.h"
#include "map/tasks/task_target.h"
#include "map/view/i_light_system.h"

// A level object as its handlers see it: one controller that answers every face, with one state, whose answers the test
// sets.

namespace Game::Fakes {

/// The one state of the object; it may take taps itself.
class FakeState final : public IState, public ITapable {
public:
    // Not owned, and null until it is set; GetSceneObject hands it out as it is.
    SceneObject* Object = nullptr;
    // Kept apart from Object, so moving the scene object does not change what GetPosition returns.
    Vector3 Position;
    bool TakesTaps = false;
    int Taps = 0;

    void Init() override {}
    void Enter() override {}
    void Tick() override {}
    void Exit() override {}
    void PauseTick() override {}
    SceneObject* GetSceneObject() const override { return Object; }
    Vector3 GetPosition() const override { return Position; }
    const StateCapabilities& GetCapabilities() const override {
        // Worked out at each call, so a change of TakesTaps counts from the next question on. The
        // cast is needed because the getter is const while the capability must allow Tap, which
        // changes the counter.
        _capabilities.Tapable = TakesTaps ? const_cast<FakeState*>(this) : nullptr;
        return _capabilities;
    }
    void Tap() override { ++Taps; }

private:
    // Has to live in the state because the getter returns a reference to it. Whoever keeps that
    // reference sees it change with a later call.
    mutable StateCapabilities _capabilities;
};

// One object behind all these interfaces keeps the answers in step: setting Balance.Cost, for
// instance, changes both the stack that the task requires and the cost that the resource side
// reports.
class FakeController final : public Component,
                             public ITaskTarget,
                             public IInteractableTarget,
                             public IStateController,
                             public IHammerBonusProvider,
                             public IPathController,
                             public IPlayerNotifyController,
                             public IBalanceSettingsProvider,
                             public IBonusEffectProvider,
                             public IOutlineProvider,
                             public IHintProvider,
                             public IHintTutorialProvider,
                             public IResourceProvider,
                             public IFXSettingsProvider {
public:
    FakeState State;
    // GetBalanceSettings returns the address of this member, so code that keeps the pointer sees
    // later edits too. Tests that need more than one worker change the count after the object is
    // built.
    BalanceSettings Balance{.WorkerCount = 1};
    HighlightSettings Highlight{.Enabled = true};
    // Also answers whether the object is interactable or working and whether it shows an outline,
    // so clearing it turns off all of these together.
    bool Interactable = true;
    bool Available = true;
    // InputToggle writes this field as well, so the code under test can overwrite what the test
    // has set.
    bool InputAvailable = true;
    bool AtOnce = true;
    bool BonusAvailable = true;
    // Begins with one null entry and is not empty: until a test fills it, GetWayPoints returns one
    // null, and CheckWayPoint is true for null and false for a real point.
    std::vector<WayPoint*> Points{nullptr};
    int Finishes = 0;
    int Highlights = 0;
    // Holds the multiplier of each strike in order, so its size counts the strikes; one strike at
    // full strength leaves {1}.
    std::vector<float> Hammers;
    bool Lit = false;
    EHintPositionType HintSide = EHintPositionType::Right;
    // Mutable because the question is const and still has to be counted. Handlers may ask at
    // several moments, so compare differences, not totals.
    mutable int BonusQuestions = 0;

    // The task's questions.
    SceneObject* GetSceneObject() const override { return &Object(); }
    EWorkerType GetWorkerType() const override { return Balance.WorkerType; }
    EHandleType GetHandleType() const override { return Balance.HandleType; }
    ESubLevelType GetSubLevelType() const override { return ESubLevelType::Main; }
    int GetWorkerCount() const override { return Balance.WorkerCount; }
    // Returned by value, so a caller that alters the stacks leaves Balance as it was.
    ResourceStacks GetRequireResourceStack() const override { return Balance.Cost; }
    bool IsInputAvailable() const override { return InputAvailable; }
    std::string GetAchievementTag() const override { return {}; }
    bool IsAllWorkersAtOnce() const override { return AtOnce; }
    ECancelCommandType GetCancelType() const override { return ECancelCommandType::Task; }
    bool IsCheckPathToTarget() const override { return true; }
    bool IsCheckCustomAbilityCreateTask() const override { return false; }
    bool CheckCustomAbilityCreateTask() override { return false; }
    const BalanceSettings* GetBalanceSettings() const override { return &Balance; }

    // The work.
    void OnInteractionStarted() override {}
    void OnInteractionProcessed(std::string_view) override {}
    // Only finishes are counted; a start, a progress event or a cancel leaves no trace.
    void OnInteractionFinished(int) override { ++Finishes; }
    void OnInteractionCancelled() override {}
    bool IsLightAvailable() const override { return true; }
    bool IsInteractable() const override { return Interactable; }
    bool IsAvailable() const override { return Available; }
    bool IsAvailableForDeadlockManager() const override { return Available; }
    bool IsInteractableOrWorking() const override { return Interactable; }
    bool IsInteractableOrWorkingForDeadlockManager() const override { return Interactable; }
    bool IsProvideCustomPipeline() const override { return false; }
    void ProvisionCustomPipeline(AIController&, const std::shared_ptr<Task>&, IAIFacade&, bool) override {}
    bool IsProvideCustomPostPipeline() const override { return false; }
    void ProvisionCustomPostPipeline(AIController&, const std::shared_ptr<Task>&, IAIFacade&, bool) override {}

    // The state machine.
    IState* GetCurrentState() const override { return const_cast<FakeState*>(&State); }
    // Must agree with the index of 0 and the count of 1 below. SetState and NextState do nothing,
    // so the object stays in this state whatever a handler requests.
    const std::vector<IState*>& GetStates() const override { return _states; }
    int GetCurrentStateIndex() const override { return 0; }
    int GetStatesCount() const override { return 1; }
    IState* GetPreviousState(const IState&) const override { return nullptr; }
    bool IsSpotState() const override { return true; }
    // False although there is just one state, so code that treats the last state apart takes its
    // usual path.
    bool IsLastState() const override { return false; }
    bool IsPreLastState() const override { return false; }
    void SetState(int) override {}
    void NextState() override {}
    void ToEndState() override {}
    void SafeDestroy(float) override {}
    void SendFsmEvent(std::string_view) override {}
    bool IsFSMExists() const override { return false; }
    void InputToggle(bool available) override { InputAvailable = available; }
    void UpdateAviability() override {}
    void UpdateOutline() override {}

    // The hammer.
    bool IsAvailableBonus() const override {
        ++BonusQuestions;
        return BonusAvailable;
    }
    void ApplyHammerBonus(float multiplier) override { Hammers.push_back(multiplier); }
    void SetApplyingBonus(bool) override {}
    Vector3 GetHammerBonusIconPosition() const override { return {}; }

    // Lighting under a bonus.
    void StartLightRestorable() override {}
    void StopLightRestorable() override {}
    // Only this pair changes Lit; the restorable pair above leaves it alone, so a test of
    // restorable light would see nothing here.
    void StartLighting() override { Lit = true; }
    void StopLighting() override { Lit = false; }
    bool IsLight() const override { return Lit; }
    bool IsLightRestorable() const override { return false; }

    // The outline.
    const OutlineSettings* GetOutlineSettings() const override { return nullptr; }
    bool IsShowingOutline() const override { return Interactable; }
    bool IsCheckPath() const override { return true; }
    Vector3 GetOutlinePosition() const override { return {}; }

    // Its resources.
    ResourceStacks GetCostResources() const override { return Balance.Cost; }
    ResourceStacks GetProvidedResources() const override { return Balance.Give; }
    ResourceStacks GetProvidedResourcesForDeadlockManager() const override { return Balance.Give; }
    // Reports no drop at all, which a caller can tell apart from a drop with empty contents.
    std::optional<DropResources> GetDropResources() override { return std::nullopt; }

    Vector3 GetFXPosition() const override { return {}; }

    // The hints.
    bool IsShowingHint() const override { return true; }
    void OnHintShown(UIHint&) override {}
    // Puts the number of the requested side into X, so a test can tell from a position which side
    // was asked for.
    Vector3 GetHintPosition(EHintPositionType type) const override { return {static_cast<float>(type), 0, 0}; }
    EHintPositionType GetHintTutorialPosition() const override { return HintSide; }

    // The way points.
    void AttachToPath() override {}
    void DetachFromPath() override {}
    bool CheckWayPoint(const WayPoint* point) const override {
        // Compares addresses, so another way point at the same place does not match.
        return std::ranges::find(Points, point) != Points.end();
    }
    std::vector<WayPoint*> GetWayPoints() const override { return Points; }
    void SetWayPoint(WayPoint*) override {}

    // The nudges.
    void NotifyStartTask() override {}
    void NotifyPathBlocked() override {}
    void NotifyFailedTask(ETaskFailedReason) override {}
    void NotifyCanProvideResources(bool) override {}
    void NotifyHighlightGoal() override {}
    // The only nudge that is counted; the others are swallowed.
    void NotifyHighlightEntity() override { ++Highlights; }
    const HighlightSettings* GetHighlightSettings() const override { return &Highlight; }

private:
    // Points at the State member of this same controller, which is declared earlier. A copied
    // controller would still point at the first one's state, so the object must stay where it was
    // made.
    std::vector<IState*> _states{&State};
};

/// Light everywhere but where the test puts the dark.
class FakeLight final : public Service, public ILightSystem {
public:
    // Gets the point in question and decides alone, since RegisterLight ignores what it is given.
    // A replacement must be callable, because calling an empty std::function throws.
    std::function<bool(Vector2)> IsLit = [](Vector2) { return true; };

    void RegisterLight(Vector2, float) override {}
    bool IsPointLighted(Vector2 point) const override { return IsLit(point); }
};

}  // namespace Game::Fakes
