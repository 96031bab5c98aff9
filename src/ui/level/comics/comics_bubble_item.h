#pragma once

#include "core/prelude.h"
#include "ui/level/comics/comics_bubble_window.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class LocalizationSystem;

/// One shape of comic bubble: a body with a tail, sized to its line and placed over a point of the map. It turns over
/// when it would leave the right edge of the screen, with its text turned back so that it reads.
class ComicsBubbleItem final : public Component {
public:
    ComicsBubbleWindow::BubbleAlign Align = ComicsBubbleWindow::BubbleAlign::UpRight;

    void Show(Vector3 pos, const std::string& lockitId, int skinNumber);
    void Hide();
    bool IsMirrored() const;

    void Describe(Fields& fields) override;

private:
    void Construct() override;
    Routine FitOnScreen();
    void SetScales(float x);

    Engine::Text* _text = nullptr;
    SceneObject* _background = nullptr;
    std::vector<Asset<Sprite>> _skins;
    Engine::RectTransform* _rectTransformParent = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Image* _backgroundImage = nullptr;

    Inject<LocalizationSystem> _localizationSystem;
    Inject<AsyncManager> _asyncManager;
};

}  // namespace Game
