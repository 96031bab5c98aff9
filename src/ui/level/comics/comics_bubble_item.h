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

/// One shape of comic bubble: a body with a tail, sized to its line and placed over a point of the map. A line too long
/// for the paper at its text's smallest size makes the paper taller, away from the tail. It turns over when it would
/// leave the right edge of the screen, with its text turned back so that it reads, and a bubble that
/// would reach into the HUD's strip at the top hands its line to the shape that hangs below the point.
class ComicsBubbleItem final : public Component {
public:
    /// The share of the screen's height at its top that the HUD's strip and its captions take, as for hint popups.
    static constexpr float TopShare = 0.1875f;

    ComicsBubbleWindow::BubbleAlign Align = ComicsBubbleWindow::BubbleAlign::UpRight;

    void Show(Vector3 pos, const std::string& lockitId, int skinNumber);
    void Hide();
    bool IsMirrored() const;

    void Describe(Fields& fields) override;

private:
    void Construct() override;
    Routine FitOnScreen();
    void GrowToText();
    void SetScales(float x);

    Engine::Text* _text = nullptr;
    SceneObject* _background = nullptr;
    std::vector<Asset<Sprite>> _skins;
    /// The shape that takes the line when this one would cover the HUD; none for one that hangs below.
    ComicsBubbleItem* _below = nullptr;
    Vector3 _point;
    std::string _lockitId;
    int _skin = 0;
    /// The height that the template gives; a long line adds to it.
    float _designedHeight = 0;
    Engine::RectTransform* _rectTransformParent = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Image* _backgroundImage = nullptr;

    Inject<LocalizationSystem> _localizationSystem;
    Inject<AsyncManager> _asyncManager;
};

}  // namespace Game
