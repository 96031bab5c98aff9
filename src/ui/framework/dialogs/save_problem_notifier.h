#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "engine/storage/storage_problem.h"

namespace Game {

class GameManager;
class SceneManager;
class WindowManager;
struct PostSaveSignal;
struct SaveFailedSignal;

/// Tells the player, once for each run of failed saves, that the device does not keep the progress and why, and with
/// a toast when it keeps it again. Play goes on either way. A save that the run found damaged, and set aside, is told
/// of once. The news waits for the end of a scene switch, which would hide it unread.
class SaveProblemNotifier final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    /// The text key that explains the problem.
    static std::string DescribeProblem(StorageProblem problem);

private:
    void OnSaveFailed(const SaveFailedSignal& signal);
    void OnPostSave(const PostSaveSignal& signal);

    bool CanBeSeen() const;
    void ShowDialog(const std::string& header, const std::string& text);

    /// The player has been told, or is about to be, of the failures since the last save that the device kept.
    bool _isToldOfFailure = false;
    /// The store was damaged when the game started, and the player has not heard of it yet.
    bool _isDamageToTell = false;
    /// The text key of the dialog or the toast still to show.
    std::optional<std::string> _failureNews;
    std::optional<std::string> _recoveryNews;

    Inject<GameManager> _gameManager;
    Inject<SceneManager> _sceneManager;
    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
};

}  // namespace Game
