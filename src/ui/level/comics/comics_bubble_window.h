#pragma once

#include <functional>

#include "ui/framework/windows/base_window.h"

namespace Game {

class AsyncManager;
class ComicsBubbleItem;
class GameManager;

/// The speech bubble of a level's scripted scene: a line at a point of the map, over a worker or a place. It mirrors
/// itself to stay on screen, and the close button skips every bubble for the rest of the level.
///
///     _gameWindowManager->Show<ComicsBubbleWindow>({ComicsBubbleWindow::WindowParams{
///         .Id = "comics.level3.tired", .Callback = [this] { Next(); }, .Position = worker.Position()}});
class ComicsBubbleWindow final : public BaseWindow {
public:
    enum class BubbleAlign { UpRight, DownRight };

    struct WindowParams {
        std::string Id;  ///< Key of the text.
        /// Runs when the window hides, whatever the reason; also for a request that another replaced.
        std::function<void()> Callback;
        Vector3 Position;  ///< A world point.
        ComicsBubbleWindow::BubbleAlign Align = ComicsBubbleWindow::BubbleAlign::UpRight;
        int Skin = 0;  ///< Carried; every bubble has one look.
    };

    /// Real seconds after opening during which both buttons are ignored.
    static constexpr double TapGuard = 0.7;

    void OnNextClick();

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void Hide() override;

protected:
    void ShowWindow(const WindowArgs& args) override;
    void OnCloseClick() override;

private:
    void SubConstruct();
    bool IsTapGuardOver() const;
    bool IsRefused() const;
    void HideThroughManager();
    /// The manager pauses the game once the show has returned, so a bubble that is refused goes a frame later.
    Routine HideNextFrame();
    Routine CallBackNextFrame(std::function<void()> callback);

    UIButton2022* _nextButton = nullptr;
    std::vector<ComicsBubbleItem*> _bubbleItems;
    WindowParams _params;
    double _openTime = 0;

    Inject<GameManager> _gameManager;
    Inject<AsyncManager> _asyncManager;
    InjectStep _subConstruct{this, &ComicsBubbleWindow::SubConstruct};
};

}  // namespace Game
