#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/figure_player.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "interactables/kinds/choice/switch_restoreable_state.h"
#include "interactables/kinds/frost/ice_forward_state_controller.h"
#include "interactables/kinds/strikes/many_interact_state.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "interactables/kinds/tickets/restoreable_ticket_state.h"
#include "level/deadlock/deadlock_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "level/timer/time_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "map/workers/i_worker_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/play/play_test.h"
#include "tests/support/screenshot.h"
#include "ui/level/choice/ui_selectable_resources_manager.h"

namespace Game {
namespace {

/// A level and the taps that a careful player makes on it, in order. A tap that the level refuses for now (no wood
/// yet, no free worker, no way there yet) is tried again a moment later, as the player does.
struct RightTaps {
    int Level = 0;
    std::vector<std::string> Taps;
    /// The share of the full time that must be left when the level is won this way.
    float Spare = 0.3f;
    /// A level of the main line, counted from 0, or of the strike-five or the seasonal event, by the event's
    /// numbering.
    ELevelType Type = ELevelType::Current;

    bool IsStrikeFive() const { return Type == ELevelType::Strike5; }
    bool IsSeasonal() const { return Type == ELevelType::Halloween; }
    /// "level 3", "strike-five level 0" or "seasonal level 0".
    std::string Name() const {
        return IsStrikeFive() ? Format("strike-five level {0}", Level)
               : IsSeasonal() ? Format("seasonal level {0}", Level)
                              : Format("level {0}", Level + 1);
    }
    /// "level_3", "strike_level_0" or "halloween_event_level_0", for the pictures.
    std::string ShotName() const {
        return IsStrikeFive() ? Format("strike_level_{0}", Level)
               : IsSeasonal() ? Format("halloween_event_level_{0}", Level)
                              : Format("level_{0}", Level + 1);
    }
};

void PrintTo(const RightTaps& run, std::ostream* out) {
    *out << run.Name();
}

/// Each level after the first two, played by its right taps at the game's own pace to a win with time to spare: so a
/// newcomer who takes longer still wins, and a mistake in the map or the settings that blocks the way shows here.
class ShippedLevelsPlayTest : public Testing::PlayTest, public testing::WithParamInterface<RightTaps> {
protected:
    void SetUp() override { Play(GetParam().Level, GetParam().Type); }

    /// Taps until the object takes the order, or the level is won without it. A second tap on an object whose order
    /// is still open would take that order back, so the player waits for it first.
    [[nodiscard]] bool TapWhenReady(const std::string& name) {
        if (name.starts_with(FreePrefix)) {
            return TapFree(name.substr(FreePrefix.size()));
        }
        if (name.starts_with(ShutPrefix)) {
            return StepPickingUp([] { return IsWholeCrewFree(); }, 90) && TapFree(name.substr(ShutPrefix.size()));
        }
        if (name.starts_with(LetGoPrefix)) {
            return StepPickingUp([] { return IsCrewFreeButOne(); }, 90) && TapFree(name.substr(LetGoPrefix.size()));
        }
        if (name.starts_with(CrewPrefix)) {
            return TapForOneMore(name.substr(CrewPrefix.size()));
        }
        if (name.starts_with(PestPrefix)) {
            return TapPest(name.substr(PestPrefix.size()));
        }
        if (name.starts_with(ThawPrefix)) {
            return TapThawed(name.substr(ThawPrefix.size()));
        }
        if (name.starts_with(StrikePrefix)) {
            return TapStrikes(name.substr(StrikePrefix.size()));
        }
        if (name.starts_with(TicketPrefix)) {
            return TapForTickets(name.substr(TicketPrefix.size()));
        }
        if (name.starts_with(CatchPrefix)) {
            return TapCaught(name.substr(CatchPrefix.size()));
        }
        if (name.starts_with(CallPrefix)) {
            return CallOut(name.substr(CallPrefix.size()));
        }
        if (name.starts_with(SwingPrefix)) {
            return TapTheSwing(name.substr(SwingPrefix.size()));
        }
        if (name.starts_with(PickWoodPrefix)) {
            return TapAndPick(name.substr(PickWoodPrefix.size()), EResourceType::Wood);
        }
        if (name.starts_with(PickFoodPrefix)) {
            return TapAndPick(name.substr(PickFoodPrefix.size()), EResourceType::Food);
        }
        if (name.starts_with(ThenPrefix)) {
            return StepPickingUp([] { return IsWholeCrewFree(); }, 90) && TapWhenReady(name.substr(ThenPrefix.size()));
        }
        const std::shared_ptr<Task> open = _orders[name];
        if (open != nullptr &&
            !StepPickingUp([&] { return std::ranges::find(Removed(), open) != Removed().end(); }, 90)) {
            return false;
        }
        return TapUntilOrdered(name);
    }

    /// Taps until the object takes an order, or the level is won without it.
    [[nodiscard]] bool TapUntilOrdered(const std::string& name) {
        for (double waited = 0; waited < 90 && State() != GameState::Victory; waited += TapInterval) {
            SkipTheBubbles();
            PickUpTheTokens();
            if (std::shared_ptr<Task> order = Order(name)) {
                _orders[name] = std::move(order);
                return true;
            }
            StepSeconds(TapInterval);
        }
        return State() == GameState::Victory;
    }

    /// Taps an object that takes no order but the finger itself (a stuck pump, a star stone) until it moves on, once
    /// its floor is shown. A part written "NAME/PART", as the mole at one of its two hills, is tapped where it stands
    /// and watched on its object.
    [[nodiscard]] bool TapFree(const std::string& name) {
        const std::string owner = name.substr(0, name.find('/'));
        if (!WaitForTheFloorOf(owner)) {
            return false;
        }
        // A star stone still falling takes no tap yet: the player waits for it to land, a few seconds at most.
        const auto& controller = Object(owner).RequireComponent<StateController>();
        (void)StepPickingUp([&] { return controller.IsInteractable(); }, 10);
        const std::string tapped = StateOf(owner);
        for (int tap = 0; tap < 30 && StateOf(owner) == tapped; ++tap) {
            SkipTheBubbles();
            Tap(name);
            StepSeconds(0.3);
        }
        return StateOf(owner) != tapped;
    }

    /// Only the floor shown takes taps: the player waits for the crew's trip to get to the object's floor.
    [[nodiscard]] bool WaitForTheFloorOf(const std::string& name) {
        const Vector3 place = Object(name).GetPosition();
        const ESubLevelType floor = SubLevelManager::GetSubLevelTypeForObject(place.X, place.Y);
        return StepPickingUp([floor] { return Get<SubLevelManager>().GetSubLevelType() == floor; }, 90);
    }

    /// Taps ice until it breaks, or not at all when it lies thawed: its state stays the same either way.
    [[nodiscard]] bool TapThawed(const std::string& name) {
        const auto& ice = Object(name).RequireComponent<IceForwardStateController>();
        if (!WaitForTheFloorOf(name)) {
            return false;
        }
        for (int tap = 0; tap < 30 && ice.IsFrozen(); ++tap) {
            SkipTheBubbles();
            Tap(name);
            StepSeconds(0.3);
        }
        return !ice.IsFrozen();
    }

    /// Taps a runaway object wherever it sits until it is caught and gone, once it is in sight: a hidden corner may
    /// hold it until its fog lifts.
    [[nodiscard]] bool TapCaught(const std::string& name) {
        const auto found = [&] { return Level().Find("Objects/" + name); };
        if (!StepPickingUp([&] { return found() == nullptr || found()->IsActiveInHierarchy(); }, 150)) {
            return false;
        }
        for (int tap = 0; tap < 30; ++tap) {
            Engine::SceneObject* object = found();
            if (object == nullptr || object->IsDestroyed()) {
                return true;
            }
            SkipTheBubbles();
            Tap(*object);
            StepSeconds(0.3);
        }
        return false;
    }

    /// Waits until the worker sent to work that the taps drive has begun, and then taps it until it is done: a tap
    /// before he begins would call him back.
    [[nodiscard]] bool TapStrikes(const std::string& name) {
        const auto& controller = Object(name).RequireComponent<StateController>();
        const auto* strikes = dynamic_cast<const ManyInteractState*>(controller.GetCurrentState());
        return strikes != nullptr && StepPickingUp([&] { return strikes->IsStarted(); }, 90) && TapFree(name);
    }

    /// Taps a ticket booth with the finger until what it prints has come into the stock: it stands in the same state
    /// before and after, so the player watches the stock.
    [[nodiscard]] bool TapForTickets(const std::string& name) {
        const int before = Stock(EResourceType::Ticket);
        for (int tap = 0; tap < 10; ++tap) {
            SkipTheBubbles();
            Tap(name);
            if (StepPickingUp([before] { return Stock(EResourceType::Ticket) > before; }, 3)) {
                return true;
            }
        }
        return false;
    }

    /// Orders a strength tester, and taps its worker a quarter second after he takes his stand and the marker starts
    /// its swing, as it passes the middle, so that the strike pays three times.
    [[nodiscard]] bool TapTheSwing(const std::string& name) {
        const auto& striker = *Object(name).GetComponentInChildren<RestoreableTicketState>(Inactive::Include);
        if (!TapUntilOrdered(name) || State() == GameState::Victory) {
            return State() == GameState::Victory;
        }
        if (!StepPickingUp([&] { return striker.EmptyState->Object().IsActiveSelf(); }, 90)) {
            return false;
        }
        StepSeconds(0.25);
        Tap(name);
        return true;
    }

    /// Taps a source that asks which resource to bring, and answers its choice with `kind`, until a worker is sent
    /// for it.
    [[nodiscard]] bool TapAndPick(const std::string& name, EResourceType kind) {
        const auto& source = *Object(name).GetComponentInChildren<SwitchRestoreableState>(Inactive::Include);
        for (double waited = 0; waited < 90 && State() != GameState::Victory; waited += TapInterval) {
            SkipTheBubbles();
            PickUpTheTokens();
            Tap(name);
            Step(2);
            if (UISelectableResources* panel = Get<UISelectableResourcesManager>().FindPanel(source)) {
                const auto& buttons = panel->GetButtons();
                const auto wanted = std::ranges::find(buttons, kind, &UISelectableResourcesButton::GetType);
                if (wanted == buttons.end()) {
                    return false;
                }
                const size_t before = Created().size();
                (*wanted)->Press();
                if (Created().size() > before) {
                    _orders[name] = Created().back();
                    return true;
                }
            }
            StepSeconds(TapInterval);
        }
        return State() == GameState::Victory;
    }

    /// Calls the last worker out of a producer that keeps him inside, as the cross on its bar does, once he is in.
    [[nodiscard]] bool CallOut(const std::string& name) {
        auto& producer = Object(name).RequireComponent<StateController>();
        TaskManager& tasks = Get<TaskManager>();
        if (!StepPickingUp([&] { return tasks.GetTaskForTarget(producer) != nullptr; }, 90)) {
            return false;
        }
        tasks.TryCancelTask(producer, true);
        _orders.erase(name);
        return StepPickingUp([&] { return tasks.GetTaskForTarget(producer) == nullptr; }, 30);
    }

    /// Sends one more worker to an object that its crew works together: once a worker is free, one tap, which such an
    /// object answers with no order of its own.
    [[nodiscard]] bool TapForOneMore(const std::string& name) {
        if (!StepPickingUp([] { return Get<IWorkerManager>().HasFreeWorkers(EWorkerType::Worker, 1); }, 90)) {
            return false;
        }
        Tap(name);
        StepSeconds(TapInterval);
        return true;
    }

    /// Taps a pest that a spawner threw onto the map until it takes an order: the first one out of that name that no
    /// earlier tap has sent a worker to and that a worker can reach, as a runner behind another is not. Pests lie at
    /// the scene's root, not among the level's objects.
    [[nodiscard]] bool TapPest(const std::string& name) {
        for (double waited = 0; waited < 90 && State() != GameState::Victory; waited += TapInterval) {
            SkipTheBubbles();
            PickUpTheTokens();
            for (Engine::SceneObject* pest : UnorderedPests(name)) {
                const size_t before = Created().size();
                Tap(*pest);
                if (Created().size() > before) {
                    _orderedPests.insert(pest);
                    return true;
                }
            }
            StepSeconds(TapInterval);
        }
        return State() == GameState::Victory;
    }

    std::vector<Engine::SceneObject*> UnorderedPests(const std::string& name) const {
        std::vector<Engine::SceneObject*> pests;
        for (Engine::SceneObject* root : Engine::Scenes::GetRoots()) {
            if (root->GetName() == name && root->IsActiveSelf() && !root->IsDestroyed() &&
                !_orderedPests.contains(root)) {
                pests.push_back(root);
            }
        }
        return pests;
    }

    /// The object that a tap names, without the prefix that says how it is tapped or the part of it tapped.
    static std::string TappedObject(const std::string& tap) {
        const std::string name = tap.substr(tap.rfind(' ') + 1);
        return name.substr(0, name.find('/'));
    }

    static bool IsWholeCrewFree() {
        const IWorkerManager& workers = Get<IWorkerManager>();
        return workers.HasFreeWorkers(EWorkerType::Worker, workers.GetWorkerCount(EWorkerType::Worker));
    }

    /// Every worker free but the one who holds a lever down.
    static bool IsCrewFreeButOne() {
        const IWorkerManager& workers = Get<IWorkerManager>();
        return workers.HasFreeWorkers(EWorkerType::Worker, workers.GetWorkerCount(EWorkerType::Worker) - 1);
    }

    /// The player skips the speech bubbles of the level's script: what they say is the tap order here.
    static bool SkipTheBubbles() {
        Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
        return false;
    }

    /// Steps until the condition holds, skipping the bubbles and picking up the tokens every half second meanwhile.
    [[nodiscard]] bool StepPickingUp(const std::function<bool()>& done, double seconds) {
        int frame = 0;
        return StepUntil([&] { return SkipTheBubbles() || (frame++ % 30 == 0 && PickUpTheTokens()) || done(); },
                         seconds);
    }

    /// The player picks up every token that lies on the map, as the pumps throw them, between the other taps.
    bool PickUpTheTokens() {
        for (ResourceTap* token : Engine::Scenes::FindComponents<ResourceTap>()) {
            if (!token->Object().IsDestroyed()) {
                Tap(token->Object());
            }
        }
        return false;
    }

    static constexpr double TapInterval = 0.5;
    /// A tap written "free NAME" taps a stuck object free with the finger.
    static constexpr std::string_view FreePrefix = "free ";
    /// A tap written "shut NAME" swings a switch across a way, as a turnstile, once the whole crew is free, so that
    /// nobody is shut in behind it.
    static constexpr std::string_view ShutPrefix = "shut ";
    /// A tap written "let go NAME" lets a held lever go once every other worker is free, so that nobody is shut in
    /// behind what it holds open.
    static constexpr std::string_view LetGoPrefix = "let go ";
    /// A tap written "crew NAME" sends one more worker to an object that a crew works together, as the oak that each
    /// tap sends one more to saw: there a tap adds a worker instead of taking an order back.
    static constexpr std::string_view CrewPrefix = "crew ";
    /// A tap written "pest NAME" sends a worker to a pest that a spawner threw onto the map, such as a flock of gulls.
    static constexpr std::string_view PestPrefix = "pest ";
    /// A tap written "thaw NAME" breaks the ice NAME, if it lies frozen, with as many taps as it takes.
    static constexpr std::string_view ThawPrefix = "thaw ";
    /// A tap written "strike NAME" drives the strikes of the worker sent to NAME, once he has begun, to their end.
    static constexpr std::string_view StrikePrefix = "strike ";
    /// A tap written "ticket NAME" taps a ticket booth until its tickets are in the stock.
    static constexpr std::string_view TicketPrefix = "ticket ";
    /// A tap written "catch NAME" taps a runaway object, as the clockwork beetle, until it is caught.
    static constexpr std::string_view CatchPrefix = "catch ";
    /// A tap written "call NAME" calls the last worker out of NAME, a kitchen or a mill that keeps him inside.
    static constexpr std::string_view CallPrefix = "call ";
    /// A tap written "then NAME" orders NAME once the whole crew is free, as a step plate whose turn would take the
    /// gondolas away from the workers unloading them.
    static constexpr std::string_view ThenPrefix = "then ";
    /// A tap written "swing NAME" orders the strength tester NAME and taps its worker as the marker passes the middle.
    static constexpr std::string_view SwingPrefix = "swing ";
    /// A tap written "pick wood NAME" or "pick food NAME" taps NAME and answers the choice that it opens.
    static constexpr std::string_view PickWoodPrefix = "pick wood ";
    static constexpr std::string_view PickFoodPrefix = "pick food ";

private:
    std::map<std::string, std::shared_ptr<Task>> _orders;
    std::set<const Engine::SceneObject*> _orderedPests;
};

TEST_P(ShippedLevelsPlayTest, TheRightTapsWinWithTimeToSpareAndNoRescue) {
    const std::vector<DeadlockSignal>& rescues = Record<DeadlockSignal>();
    // The map as the player first sees it, on a wide screen and a square one, to look at beside the others.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        Screen::SetSize(width, height);
        Step(3);
        const Testing::Screenshot shot(Format("{0}_{1}x{2}", GetParam().ShotName(), width, height));
    }
    Screen::SetSize(1280, 720);
    Step(3);
    const float fullTime = Get<TimeManager>().GetFullTime();
    // Each lower floor as the player first comes down to it.
    std::set<ESubLevelType> shown{ESubLevelType::Main};
    for (const std::string& tap : GetParam().Taps) {
        const ESubLevelType floor = Get<SubLevelManager>().GetSubLevelType();
        if (shown.insert(floor).second) {
            StepSeconds(2);
            const Testing::Screenshot shot(Format("{0}_floor_{1}", GetParam().ShotName(), static_cast<int>(floor) + 1));
        }
        ASSERT_TRUE(TapWhenReady(tap)) << tap << " never took the order, in its state " << StateOf(TappedObject(tap))
                                       << ", with " << Stock(EResourceType::Wood) << " wood, "
                                       << Stock(EResourceType::Plank) << " planks and " << Stock(EResourceType::Food)
                                       << " food";
    }
    ASSERT_TRUE(StepPickingUp([] { return State() == GameState::Victory; }, fullTime)) << "not won";

    const int rest = Get<TimeManager>().GetRestTime();
    std::printf("%s won with %d s of %.0f left\n", GetParam().Name().c_str(), rest, fullTime);
    EXPECT_GE(static_cast<float>(rest), GetParam().Spare * fullTime);
    EXPECT_TRUE(Get<TimeManager>().IsStar()) << "the right taps lost the first star";
    EXPECT_TRUE(rescues.empty()) << "the level was stuck and rescued";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ShippedLevelsPlayTest,
    testing::Values(
        // Wood before the bridge, the bridge before the cogs, and the stump before the cog behind it.
        RightTaps{2,
                  {"woodpile", "woodpile", "woodpile", "bridge", "woodpile", "woodpile", "lost_cog", "lost_cog_2",
                   "stump", "lost_cog_3"}},
        // Pick the near bush and empty the platform first, so that they fill again while the bridge is mended; then
        // keep every source busy.
        RightTaps{3,
                  {"berry_bush", "platform", "woodpile", "woodpile", "woodpile", "bridge", "berry_bush_2", "fence",
                   "berry_bush", "platform", "fence_2", "berry_bush_2", "berry_bush"}},
        // The crew first: a storey of the cottage wakes a tinkerer and apples and berries bring the tinker from his
        // hut, and only three lift the colossus. The drink crate is opened early, for the long walks for wood.
        RightTaps{4,
                  {"woodpile", "woodpile", "cottage", "drink_crate", "free apple_tree", "berry_bush", "tinker_hut",
                   "woodpile", "woodpile", "woodpile_2", "colossus", "lost_cog", "lost_cog_2"}},
        // Food into the sawmill twice, the windmill's with the berries, and only then the woodcutters called back, who
        // would have eaten the upgrades' berries; then the wood that the sawmill saws and the camp splits props up the
        // rockfalls, with planks fetched from the sawmill's yard at its top level and berries kept going to the camp.
        RightTaps{5,
                  {"berry_bush", "busy_mill", "berry_bush_2", "sawmill", "berry_bush", "busy_mill", "sawmill",
                   "berry_bush_2", "woodcutters_camp", "berry_bush", "woodcutters_camp", "rockfall", "sawmill",
                   "busy_mill", "woodcutters_camp", "lost_cog", "rockfall_2", "lost_cog_2", "lost_cog_3"}},
        // The storehouse's wood for the first bridge, berries traded at the cart for the second, the cistern's logs
        // whenever it has filled, and two logs pressed into four planks while the crew trades.
        RightTaps{6,
                  {"storehouse",  "berry_bush", "berry_bush_2", "storehouse",   "bridge",      "cart",      "cistern",
                   "steam_press", "cart",       "berry_bush",   "berry_bush_2", "steam_press", "cart",      "bridge_2",
                   "lost_cog",    "cistern",    "berry_bush",   "cart",         "stump",       "lost_cog_2"}},
        // Both pumps freed first and their tokens picked up all along, the near one turned to wood by its lever for
        // the first stump and back to berries for the second, the star stone tapped apart before the first cog, and
        // the code lock's dials turned to their faces while the crew carries.
        RightTaps{7,
                  {"free pump", "free pump_2", "lever", "free meteor", "berry_bush", "free dial", "free dial_2",
                   "free dial_3", "stump", "lever", "lost_cog", "berry_bush", "stump_2", "lost_cog_2"}},
        // The crate and the chest first, the heaps sifted again and again for planks, then over the bridge: the raft
        // poled off the far chest's landing, and back once that chest is open, so that the near heap's path is free.
        RightTaps{8, {"free rattle", "supply_crate",  "storm_chest", "rubble_heap",   "rubble_heap_2",
                      "rubble_heap", "rubble_heap_2", "rubble_heap", "rubble_heap_2", "bridge",
                      "raft",        "storm_chest_2", "raft",        "rubble_heap",   "rubble_heap_2",
                      "rubble_heap", "rubble_heap_2", "fence",       "lost_cog",      "lost_cog_2"}},
        // Several jobs queued at once: the near rock for the woodpile behind it, then wood and berries side by side,
        // and the lamps lit by the finger while the crew is busy, which opens the north turnstile; its cog and the
        // fence's wood fetched, it is swung shut, and the south one opens for the second cog.
        RightTaps{9, {"rock",         "woodpile",       "berry_bush", "free lantern_row", "woodpile",     "woodpile_2",
                      "woodpile",     "woodpile_2",     "woodpile",   "rock_2",           "woodpile",     "woodpile_2",
                      "berry_bush_2", "woodpile",       "woodpile_2", "woodpile_2",       "woodpile_2",   "rock_3",
                      "berry_bush",   "lost_cog",       "woodpile_3", "woodpile_3",       "berry_bush_2", "woodpile_3",
                      "woodpile_3",   "shut turnstile", "fence",      "lost_cog_2",       "lost_cog_3"}},
        // The hoist's bell rung at once, its logs unloaded while the third tinkerer is woken; then the gate's wood and
        // berries saved up, with the hoist's berries, before any wood is spent, and the fence before the first cog only
        // once the gate is open.
        RightTaps{10, {"free bell",  "rock",       "woodpile",   "hoist",        "woodpile",   "berry_bush",
                       "woodpile",   "cottage",    "woodpile_2", "woodpile",     "woodpile_2", "free bell",
                       "berry_bush", "hoist",      "woodpile_2", "woodpile",     "woodpile_2", "woodpile_3",
                       "fence",      "lost_cog",   "woodpile_3", "berry_bush_2", "woodpile_3", "woodpile_3",
                       "woodpile_3", "woodpile_3", "woodpile_3", "rock_3",       "lost_cog_2", "lost_cog_3"}},
        // The crew grown before the boulder, the pump freed and the sawmill sped up for wood, the gate's stock saved
        // up before the stumps, and the spring left to bubble berries until its cog is the last thing left to fetch.
        RightTaps{11,
                  {"woodpile",   "woodpile",   "berry_bush",   "woodpile",   "woodpile",   "woodpile",   "cottage",
                   "free pump",  "berry_bush", "boulder",      "berry_bush", "sawmill",    "woodpile",   "woodpile",
                   "woodpile",   "woodpile_2", "berry_bush_2", "woodpile_2", "berry_bush", "woodpile_2", "berry_bush_2",
                   "woodpile_2", "berry_bush", "woodpile_2",   "stump",      "woodpile_2", "woodpile_2", "berry_bush_2",
                   "stump_2",    "spring",     "lost_cog",     "lost_cog_2", "lost_cog_3"}},
        // The lower stair's wall first, from the wood at the door, then logs into the press and its planks for the
        // upper stair, so that the walks to the top terrace go straight up; the last planks for the top rockfall.
        RightTaps{
            12,
            {"woodpile", "woodpile", "wall", "woodpile", "steam_press", "berry_bush", "woodpile_2", "steam_press",
             "steam_press", "wall_2", "lost_cog", "lost_cog_2", "steam_press", "berry_bush_2", "wall_3", "lost_cog_3"}},
        // The chain kept busy from the start: fish to pay the trader, the trader's wood into the press at once and the
        // planks fetched as they come, and no food spent on a heap while the trader still wants paying.
        RightTaps{13, {"platform",    "storehouse",  "cart",        "steam_press", "platform_2",  "storehouse",
                       "cart",        "steam_press", "steam_press", "cargo",       "platform",    "cart",
                       "steam_press", "steam_press", "platform_2",  "cargo_2",     "lost_cog",    "free berry_sprig",
                       "steam_press", "steam_press", "platform",    "lost_cog_2",  "steam_press", "cargo_3",
                       "lost_cog_3"}},
        // The crew grown first, a storey and the tinker, then three sent to the oak at once; the ladder taken to the
        // step while the first boulder waits for the cottage's three, and the second only once the tinker makes four.
        RightTaps{14, {"woodpile",   "woodpile",   "cottage",    "berry_bush",   "tinker_hut", "woodpile",
                       "woodpile",   "woodpile",   "berry_bush", "cottage",      "crew oak",   "crew oak",
                       "crew oak",   "berry_bush", "shed",       "boulder",      "lost_cog",   "lost_cog_2",
                       "woodpile_2", "woodpile_2", "woodpile_2", "berry_bush_2", "boulder_2",  "lost_cog_3"}},
        // The terraces' work first and the stock filled for the mine, where no wood grows; then the stair cleared and
        // the crew taken down all together, with what the props below want.
        RightTaps{15, {"woodpile",   "woodpile", "berry_bush", "woodpile_2", "woodpile",   "cottage",      "rockfall",
                       "woodpile_2", "lost_cog", "woodpile",   "woodpile_2", "berry_bush", "berry_bush_2", "woodpile",
                       "woodpile_2", "stair",    "stair",      "prop_3",     "prop_2",     "lost_cog_3",   "timbers",
                       "timbers",    "prop",     "timbers_2",  "lost_cog_2"}},
        // The terraces first, then the trolley straight down to the deep floor with the stock for it, the ladder
        // fetched at once; up the deep stair to the gallery, whose minecart is pushed aside before its prop.
        RightTaps{16,
                  {"woodpile",    "woodpile_3", "woodpile",   "woodpile",     "rockfall",   "woodpile_3", "lost_cog",
                   "woodpile_2",  "berry_bush", "woodpile_2", "berry_bush_2", "woodpile_2", "woodpile",   "trolley",
                   "ladder_rack", "timbers_3",  "prop_2",     "timbers_3",    "lost_cog_3", "timbers_2",  "deep_foot",
                   "minecart",    "prop",       "timbers",    "lost_cog_2"}},
        // The third worker first, then the crates lifted by two while the fish is fetched; the cargo before the
        // rubble behind it, and the nets to the boat last, once the food for them is in.
        RightTaps{17,
                  {"woodpile", "woodpile", "platform", "platform_2", "woodpile", "cottage", "crate", "woodpile",
                   "crate_2", "woodpile", "platform", "cargo", "platform_2", "rubble", "platform", "heap", "platform_2",
                   "platform", "nets"}},
        // The stair cleared and the quay's lane and boat seen to first, with the food for the doors put by; then the
        // crew goes down once, and the houses are opened as the wreck before each is cleared.
        RightTaps{18, {"woodpile",  "woodpile",   "berry_bush",  "platform",  "stair",    "woodpile", "cargo",
                       "woodpile",  "berry_bush", "rescue_boat", "platform",  "woodpile", "stair",    "driftwood",
                       "driftwood", "flotsam",    "house",       "driftwood", "wreck",    "house_2",  "house_3"}},
        // The fish steps kept busy from the start, the first chest's planks on the cargo that bars the east; then the
        // stall served each time a neighbour steps up, and the food for the hut, the east cargo and the pen in turn.
        RightTaps{19,
                  {"platform", "key_chest", "platform", "cargo", "platform_2", "stall", "key_chest_2", "platform",
                   "stall", "platform_2", "messenger_hut", "platform", "platform_2", "cargo_2", "stall", "platform",
                   "platform_2", "pen"}},
        // The rubble before the hill's pipe first, so that the walks to the top terrace go through the hill; wood
        // enough for the mine carried down with the crew, and the mine's pipe cleared before its lower gallery.
        RightTaps{20, {"woodpile", "woodpile",   "rubble",     "berry_bush", "woodpile", "woodpile",  "berry_bush_2",
                       "wall",     "lost_cog",   "lost_cog_2", "woodpile",   "woodpile", "stair",     "stair",
                       "rubble_2", "lost_cog_3", "woodpile_2", "woodpile_2", "wall_2",   "lost_cog_4"}},
        // The geyser opened with the first wood, and its cloud sent to the next parched field as soon as it is out
        // again, so that a crop is always ripening while the crew brings in the last one.
        RightTaps{21, {"woodpile", "woodpile", "geyser",     "field",   "woodpile", "field",     "field_2",  "field_3",
                       "field_2",  "woodpile", "wall",       "field_3", "field_5",  "field_4",   "lost_cog", "field_5",
                       "field_6",  "field_4",  "lost_cog_2", "field_6", "wall_2",   "lost_cog_3"}},
        // The courier woken with the berries at hand, and kept hopping to its ledges; the den fed just before each
        // boulder, so that no berries wait in the trough while the crew still wants them.
        RightTaps{22, {"lodge",        "ledge_pile",   "berry_bush",   "woodpile",  "ledge_pile", "berry_bush",
                       "den",          "boulder",      "woodpile",     "cottage",   "ledge_pile", "berry_bush",
                       "berry_bush_2", "den",          "boulder_2",    "lost_cog",  "ledge_pile", "woodpile",
                       "berry_bush",   "berry_bush_2", "den",          "boulder_3", "lost_cog_2", "ledge_pile_2",
                       "ledge_pile_2", "berry_bush",   "berry_bush_2", "rockfall",  "lost_cog_3"}},
        // The first flock shooed off as it comes down and the gulls' nest swept off its pile at once; the logs and the
        // crate carried to the plot while the woodpile is emptied, and the quay done before the crew goes down with
        // food; below, the crab pot hauled upright before the crabs are shooed, so that none come again.
        RightTaps{23, {"pest gulls", "gull_perch", "woodpile",  "woodpile", "log_pile",   "crate",      "woodpile",
                       "platform",   "woodpile",   "chandlery", "woodpile", "platform_2", "stair",      "woodpile",
                       "lost_cog",   "platform",   "stair",     "crab_pot", "pest crab",  "pest crab",  "pest crab",
                       "driftwood",  "platform_3", "driftwood", "wreck",    "handcart",   "lost_cog_2", "lost_cog_3"}},
        // The sawmill tapped free first, so that it saws while the crew fetches the wood; each vent's ice broken just
        // before its warmings, which follow each other before the ice can form again.
        RightTaps{
            24, {"thaw mill_ice", "woodpile", "woodpile", "thaw vent_ice", "vent",          "berry_bush",      "vent",
                 "woodpile",      "vent",     "vent",     "lost_cog",      "thaw mill_ice", "thaw vent_ice_2", "vent_2",
                 "woodpile_2",    "vent_2",   "vent_2",   "vent_2",        "lost_cog_2",    "lost_cog_3"}},
        // The drift by the hut shovelled aside first and the one on the way down next, so that every walk after them
        // goes at full pace; the cart freed with the first wood, the rubble once the wood for the goal is in hand.
        RightTaps{25,
                  {"drift", "woodpile", "drift_2", "woodpile", "woodpile_2", "cart", "berry_bush", "woodpile",
                   "lost_cog", "woodpile_2", "woodpile", "berry_bush", "rubble", "woodpile_2", "berry_bush_2",
                   "woodpile_2", "lost_cog_2"}},
        // The west first while the mole bars the lane east: the cottage raised, the flower there kept picked and the
        // larder's berries fetched for the fence and for the far fence to come; then, with the whole crew home, the
        // mole tapped under, to come up at the west flower's hill, and the east opened.
        RightTaps{26,
                  {"woodpile",     "woodpile",           "cottage",        "fruit_flower", "woodpile",     "woodpile_2",
                   "fruit_flower", "pick food larder",   "fence",          "lost_cog",     "fruit_flower", "woodpile_2",
                   "woodpile_2",   "shut mole/NearMole", "fruit_flower_2", "woodpile_3",   "woodpile_3",   "woodpile_3",
                   "fence_2",      "lost_cog_2",         "lost_cog_3"}},
        // The keeper's hut before anything else, with the first log, so that the tiger is led off with the food at
        // hand; the cottage raised before the hole is filled, and both flowers kept picked for the cow and the fence.
        RightTaps{27, {"woodpile",     "keeper_Handler", "tiger",          "woodpile",
                       "woodpile",     "cottage",        "fruit_flower",   "woodpile_2",
                       "woodpile_2",   "piranha_hole",   "fruit_flower_2", "lost_cog",
                       "fruit_flower", "woodpile_2",     "woodpile_2",     "fruit_flower_2",
                       "cow",          "fence",          "lost_cog_3",     "lost_cog_2"}},
        // Both stumps chopped twice before the first rack is stacked full, while the racks still have room; the
        // log pile sent while the second rack wants logs, the berries kept for the farm truck, and the timber stack
        // drawn on only for what the fence still asks.
        RightTaps{28, {"stump",      "stump_2",    "rack",       "stump",        "stump_2",      "rack",
                       "berry_bush", "rack",       "berry_bush", "log_pile",     "farm_truck",   "farm_truck",
                       "rack_2",     "rack_2",     "berry_bush", "farm_truck",   "lost_cog",     "berry_bush_2",
                       "berry_bush", "corn_truck", "lost_cog_2", "berry_bush_2", "timber_stack", "timber_stack",
                       "fence",      "lost_cog_3"}},
        // The cottage raised and the totem put up with the first wood, so that every walk after them is quicker; both
        // beds kept watered and harvested while the truck is loaded, and its last load only once the food for both
        // fences is in.
        RightTaps{29,
                  {"garden_bed",   "woodpile",   "woodpile",        "cottage",      "garden_bed_2",      "woodpile",
                   "woodpile",     "totem",      "free garden_bed", "woodpile_2",   "free garden_bed_2", "garden_bed",
                   "garden_bed_2", "woodpile_2", "garden_bed",      "fruit_flower", "farm_truck",        "garden_bed_2",
                   "woodpile_2",   "garden_bed", "farm_truck",      "lost_cog",     "garden_bed_2",      "woodpile_2",
                   "garden_bed",   "farm_truck", "fence",           "woodpile_3",   "lost_cog_2",        "woodpile_3",
                   "woodpile_3",   "fence_2",    "lost_cog_3"}},
        // Both buttons of the lock gate pressed at once by the two workers; the lever held only once the crew is
        // three, while the others fetch the cog and press the wall's button behind the shutter, and let go as soon
        // as they are out; the wall's other button and the rockfall paid from the near piles.
        RightTaps{30,
                  {"button_a",   "button_b",   "woodpile",   "woodpile",   "berry_bush",   "woodpile",     "cottage",
                   "woodpile_2", "woodpile_2", "lever",      "lost_cog",   "button_d",     "let go lever", "woodpile_2",
                   "button_c",   "berry_bush", "woodpile_2", "woodpile_2", "berry_bush_2", "rockfall",     "lost_cog_2",
                   "woodpile_3", "woodpile_3", "woodpile_3", "lost_cog_3", "woodpile_3"}},
        // The sluice hammered open first, for all the work lies beyond it; the lock's dials turned while the crew
        // fetches, the star stone tapped apart as it lands, and the crew down with the wood for the stair; below, the
        // winch wound and the timber unhooked and carried in before the rockfall.
        RightTaps{31, {"woodpile",           "sluice",      "strike sluice", "woodpile",
                       "berry_bush",         "woodpile",    "cottage",       "free dial",
                       "woodpile_2",         "free dial_2", "free dial_3",   "woodpile_2",
                       "berry_bush_2",       "free meteor", "woodpile_2",    "lost_cog",
                       "woodpile_3",         "woodpile_2",  "woodpile_3",    "berry_bush",
                       "woodpile_3",         "woodpile_3",  "stair",         "stair",
                       "free winch",         "sling",       "sling_2",       "pest timber_bundle",
                       "pest timber_bundle", "rockfall",    "lost_cog_2"}},
        // Tickets won first, for the gate and the strength tester, struck as its marker passes the middle; the plate
        // trodden to its bottom while the crew fetches, each of its later steps only once the gondolas that it brought
        // round are unloaded, the turntable's three before its third turn; the rocket fired for the last logs while the
        // rockfall is cleared.
        RightTaps{32,
                  {"ticket ticket_booth",
                   "ticket_gate",
                   "ticket ticket_booth",
                   "swing high_striker",
                   "woodpile",
                   "ticket ticket_booth",
                   "woodpile",
                   "plate",
                   "berry_bush",
                   "woodpile",
                   "plate",
                   "plate",
                   "cottage",
                   "carousel/First",
                   "turntable/First",
                   "incubator",
                   "woodpile",
                   "then plate",
                   "carousel/Second",
                   "turntable/Second",
                   "turntable/Third",
                   "fence",
                   "lost_cog",
                   "berry_bush",
                   "incubator",
                   "then plate",
                   "carousel/Third",
                   "ticket ticket_booth",
                   "ticket_rocket",
                   "lost_cog_2",
                   "rockfall",
                   "ticket ticket_booth",
                   "ticket_rocket",
                   "then lost_cog_3"}},
        // The stones' buttons pressed in the order of their runes, the far one first, while the crew fetches; the horn
        // set up with the first wood, for its logs and for the fog; the planks and the far lever as soon as the stones
        // stand aside, and the beetle caught as the fog lifts.
        RightTaps{
            33, {"woodpile",    "woodpile",   "button_sun", "horn",         "woodpile",   "button_moon", "woodpile",
                 "button_star", "lever",      "woodpile_2", "woodpile_2",   "planks",     "lever_2",     "platform",
                 "woodpile_2",  "lost_cog",   "woodpile_3", "catch beetle", "woodpile_3", "platform_2",  "woodpile_3",
                 "cottage",     "woodpile_3", "woodpile_4", "cargo",        "lost_cog_3", "woodpile_4",  "lost_cog_2"}},
        // The goat fed at once and the basket and the cart caught while they stand; the mill staffed early and kept
        // sawing, the kitchen cooking for the goat's second feed and the rockfall, and its cook called out once the
        // rockfall wants a second pair of hands; the pedlar caught again on his second round.
        RightTaps{34, {"goat",     "berry_bush",   "basket",     "cart",       "woodpile",   "woodpile",
                       "woodpile", "cottage",      "crew mill",  "kitchen",    "woodpile",   "goat",
                       "cart",     "woodpile_2",   "woodpile_2", "lost_cog_2", "woodpile_2", "fence",
                       "lost_cog", "call kitchen", "rockfall",   "lost_cog_3"}},
        // The van's goods taken in while the top floor's rockfalls are cleared and the stock filled, all before the
        // crew goes down, for below the van brings nothing; both tables served first, so that the paddock costs no
        // berries and the dinosaurs shove the boulders while the crew fetches the gallery's timbers; the deep floor's
        // wood and berries carried to its prop.
        RightTaps{
            35, {"woodpile",   "woodpile",     "woodpile_2", "woodpile",   "berry_bush", "woodpile_2",   "rockfall",
                 "lost_cog",   "berry_bush_2", "stair",      "rockfall_2", "berry_bush", "lost_cog_4",   "berry_bush_2",
                 "berry_bush", "stair",        "table",      "boulder_2",  "table_2",    "timbers",      "boulder",
                 "timbers",    "lost_cog_2",   "timbers",    "stair_shut", "timbers_2",  "berry_bush_3", "timbers_2",
                 "timbers_2",  "prop",         "lost_cog_3"}},
        // The drift shovelled aside and the oak sawn by the whole crew at once; the pass's wood into the vent, warmed
        // through while its ice is off, and the stair, and the star stone tapped apart as it lands; below, the
        // boulder pushed by all three with the timbers' wood, which lifts the fog up on the pass, and the crew back
        // up for the last cog.
        RightTaps{36,
                  {"drift",      "oak",          "crew oak",      "crew oak",      "woodpile",    "woodpile",
                   "pine",       "lost_cog",     "woodpile_2",    "thaw bush_ice", "frozen_bush", "woodpile",
                   "berry_bush", "woodpile_2",   "thaw vent_ice", "vent",          "vent",        "vent",
                   "vent",       "free meteor",  "frozen_bush",   "stair",         "stair",       "thaw timbers_ice",
                   "timbers",    "berry_bush_2", "timbers",       "boulder",       "drift_2",     "timbers_2",
                   "lost_cog_2", "stair_foot",   "lost_cog_3"}},
        // The first cloud swatted as it comes and the nest knocked down at once, before the next; the keeper's hut
        // opened with the first log, the cottage raised and the totem put up early; the bramble's runners cut on the
        // way to its stock, which is grubbed up before they grow again; the beds kept watered and harvested and the
        // flower picked once the mole is sent under, and the truck loaded full only once the cow's food is in.
        RightTaps{37, {"woodpile",     "pest wasps",         "wasp_nest",
                       "woodpile",     "keeper_Handler",     "tiger",
                       "woodpile",     "woodpile",           "cottage",
                       "garden_bed",   "woodpile",           "totem",
                       "garden_bed_2", "free garden_bed",    "pest bramble",
                       "pest bramble", "bramble_root",       "free garden_bed_2",
                       "pest bramble", "woodpile_2",         "garden_bed",
                       "woodpile_2",   "garden_bed_2",       "woodpile_2",
                       "cottage",      "shut mole/NearMole", "fruit_flower",
                       "woodpile_2",   "piranha_hole",       "free garden_bed",
                       "lost_cog_2",   "fruit_flower",       "garden_bed",
                       "cow",          "farm_truck",         "farm_truck",
                       "farm_truck",   "lost_cog",           "lost_cog_3"}},
        // The first flock shooed as it lands and the gulls' nest swept at once, for every way east passes their
        // corner; the horn set up with the first wood, for the logs under the fog, the stall served each time a
        // neighbour steps up, and the boat bailed before the cargo, so that the townsman boards as soon as he is out;
        // the crew goes down once, with the food for the doors, and hauls the crab pot upright before the crabs.
        RightTaps{38, {"pest gulls", "gull_perch",     "woodpile",   "woodpile",      "platform",  "stall",
                       "woodpile",   "horn",           "woodpile",   "woodpile_2",    "cottage",   "woodpile_2",
                       "stall",      "boat",           "woodpile_2", "platform",      "woodpile",  "cargo",
                       "stall",      "woodpile_2",     "platform",   "stair",         "stair",     "crab_pot",
                       "pest crab",  "pest crab",      "driftwood",  "flooded_house", "driftwood", "platform_2",
                       "wreck",      "flooded_house_2"}},
        // Both buttons of the lock gate pressed at once; the logs and the crate carried to the workshop's plot while
        // the cut's piles are emptied into the stock for the rest of it, and the cut done before the crew leaves it;
        // the trolley straight down to the deep floor, whose timbers pay for the prop; up the shut stair's foot to the
        // gallery, where the dinosaur is fed before each boulder and the pipe's rubble is cleared for the side gallery.
        RightTaps{39, {"button_a",   "button_b",    "woodpile",     "berry_bush", "log_pile",     "crate",
                       "woodpile",   "woodpile_2",  "berry_bush_2", "woodpile",   "woodpile_2",   "berry_bush",
                       "woodpile_2", "woodpile_2",  "workshop",     "lost_cog",   "berry_bush_2", "trolley",
                       "timbers_2",  "ladder_rack", "timbers_2",    "timbers_2",  "prop",         "lost_cog_4",
                       "deep_foot",  "den",         "boulder",      "rubble",     "berry_bush_3", "lost_cog_3",
                       "lost_cog_2", "den",         "boulder_2"}}));

/// The strike-five run's levels, each tighter than the one before it: a careful player wins each with a little time to
/// spare, and one who walks the long way or leaves a source idle loses it.
RightTaps StrikeTaps(int level, std::vector<std::string> taps) {
    return {.Level = level, .Taps = std::move(taps), .Spare = 0.1f, .Type = ELevelType::Strike5};
}

INSTANTIATE_TEST_SUITE_P(
    StrikeFive, ShippedLevelsPlayTest,
    testing::Values(
        // Berries for the fence first, the wood while it goes up, and the stump before the last cog.
        StrikeTaps(0, {"berry_bush", "woodpile", "lost_cog_3", "berry_bush", "woodpile", "fence", "woodpile",
                       "woodpile", "lost_cog", "stump", "lost_cog_2"}),
        // The bush and the platform picked at once and again while the bridge is mended, for the two fences.
        StrikeTaps(1,
                   {"berry_bush", "platform", "woodpile", "woodpile", "woodpile", "woodpile", "bridge", "berry_bush",
                    "platform", "lost_cog", "fence", "berry_bush", "platform", "lost_cog_2", "fence_2", "lost_cog_3"}),
        // The storey before the boulder, and the press beyond it fed with the wood left over.
        StrikeTaps(2, {"woodpile", "woodpile", "berry_bush", "woodpile", "woodpile", "woodpile", "cottage",
                       "lost_cog_3", "woodpile", "lost_cog", "boulder", "woodpile_2", "steam_press", "berry_bush",
                       "steam_press", "rockfall", "lost_cog_2"}),
        // The short stair's wall with the first wood, so that every walk to the top goes straight up.
        StrikeTaps(3, {"woodpile", "woodpile", "wall", "berry_bush", "woodpile", "steam_press", "lost_cog",
                       "steam_press", "berry_bush", "rockfall", "lost_cog_3", "lost_cog_2"}),
        // The press fed as soon as there is wood and its planks fetched as they come, the fish between.
        StrikeTaps(4, {"woodpile", "platform", "woodpile", "steam_press", "lost_cog", "steam_press", "platform",
                       "cargo", "woodpile", "steam_press", "lost_cog_2", "platform_2", "steam_press", "woodpile_2",
                       "cargo_2", "lost_cog_3"})));

/// The seasonal event's evenings on the meadow at dusk, each the same lane seen another way round.
RightTaps SeasonalTaps(int level) {
    return {.Level = level,
            .Taps = {"berry_bush", "woodpile", "lost_cog_3", "berry_bush", "woodpile", "fence", "woodpile", "woodpile",
                     "lost_cog", "stump", "lost_cog_2"},
            .Type = ELevelType::Halloween};
}

INSTANTIATE_TEST_SUITE_P(Seasonal, ShippedLevelsPlayTest,
                         testing::Values(SeasonalTaps(0), SeasonalTaps(1), SeasonalTaps(2), SeasonalTaps(3)));

}  // namespace
}  // namespace Game
