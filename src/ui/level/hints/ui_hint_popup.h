#pragma once

#include <functional>
#include <map>

#include "core/prelude.h"
#include "level/feedback/ui_hint.h"
#include "ui/level/bars/canvas_holder_pool.h"
#include "ui/level/bars/world_point.h"
#include "ui/level/hints/rows/ui_hint_row.h"
#include "ui/level/hints/rows/ui_hint_row_worker.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class VerticalLayout;
}  // namespace Engine

namespace Game {

class IHintProvider;
class IUIIconLocator;

/// A hint popup of the level canvas, standing over a point of the map beside its provider. Its look follows its
/// type: a gift, a cost or a shortfall is drawn on a framed background whose borders frame the rows; an error is one
/// large icon. A side flag picks the variant of the look that stands below, left or right of its point, and the
/// variant's pivot is the point that touches it. Every look is fetched once, when the popup is made.
///
/// Made from the template by its own small container (`UIHintInstaller`): a root with the framed background, a
/// canvas group and a vertical layout, and a first child "Body" with the icon.
class UIHintPopup final : public Component, public UIHint {
public:
    using Pool = CanvasHolderPool<UIHintPopup, IHintProvider*, UIHintType>;

    static constexpr float FadeInSeconds = 0.3f;
    /// On desktop platforms a popup waits this long before it fades in, unless it is asked to show quickly.
    static constexpr float DesktopFadeInDelay = 1;
    static constexpr float FadeOutSeconds = 0.3f;
    static constexpr float FadeFastOutSeconds = 0.05f;

    void Construct() override;
    void OnLateUpdate() override;

    // Lent out by the pool, and taken back
    void Reinitialize(IHintProvider* provider, UIHintType type);
    void OnSpawn(IHintProvider* provider, UIHintType type) { Reinitialize(provider, type); }
    /// Keeps its scale, so that a popup made small stays small until someone sets its size again.
    void Despawned();
    void OnDespawn() { Despawned(); }
    IHintProvider* GetProvider() const { return _currentHintProvider; }
    /// Counts the popup's loans, so that a late step of an earlier one can tell that it is out again.
    int GetUseNumber() const { return _useNumber; }

    // The contract with providers
    UIHint& SetType(UIHintType type) override;
    UIHintType GetHintType() const override { return _hintType; }
    UIHint& SetPosition(Vector3 position) override;
    UIHint& AddRow(const UIRowDefinition& row) override;
    UIHint& AddRow(const UIRowDefinitionNegative& row) override;
    UIHint& AddRow(const UIRowDefinitionMixed& row) override;
    UIHint& AddRow(const UIRowDefinitionSlash& row) override;
    UIHint& AddRow(const UIRowDefinitionWorker& row) override;
    UIHint& AddRow(const UIRowDefinitionQuestion& row) override;
    /// Moves the popup below its provider when it reaches into the top of the screen, to the right when it reaches
    /// into the left eighth, and to the left past the right edge. The bottom is not tested.
    UIHint& FitToScreen() override;
    UIHint& SetSmallHint() override;
    UIHint& SetMediumHint() override;
    UIHint& SetNormalHint() override;
    /// Shakes an error popup.
    UIHint& SetErrorAnimation() override;
    UIHint& FadeVeryFastOut(std::function<void()> callback = {}) override;

    // Looks
    UIHint& SetImage();
    UIHint& SetBackground();
    UIHint& SetIcon();
    UIHint& SetBackground(bool isVisible);
    UIHint& ClearIcon();
    UIHint& ClearBackground();
    void ClearRows();

    // Fading
    /// From invisible, after the delay and one frame; on desktop platforms the delay is a second unless
    /// `isSameOnEveryPlatform`.
    void FadeIn(std::function<void()> callback, float delay, bool isSameOnEveryPlatform = false);
    /// The callbacks gather until the next fade out starts, which runs them all when it ends.
    void FadeOut(std::function<void()> callback);
    void FadeFastOut(std::function<void()> callback);

private:
    void RequestSprites();
    void FileSprite(UIHintType requested, Asset<Sprite> sprite);
    /// Shows the sprite of the exact type and takes its pivot; false when there is none.
    bool ShowLook(Engine::Image& shown, Engine::Image& hidden);
    void FadeOutOver(float seconds, std::function<void()> callback);
    void PlayErrorAnimation();
    void SetScale(float scale);
    void MoveTo(EHintPositionType side);

    std::vector<UIHintRow*> _hintRows;
    std::vector<UIHintRowWorker*> _hintRowsWorker;
    UIHintType _hintType = UIHintType::Give;
    int _useNumber = 0;
    Vector2 _initPivot;
    Engine::VerticalLayout* _vlg = nullptr;
    IHintProvider* _currentHintProvider = nullptr;
    std::function<void()> OnFadeOutCallback;
    std::map<UIHintType, Asset<Sprite>> _sprites;
    WorldPoint _position;
    /// Ends with the popup, for the answers of the project's icon locator.
    std::shared_ptr<char> _lifeToken = std::make_shared<char>();

    Inject<Engine::Image> _bodyImage{"Body"};
    Inject<Engine::Image> _background{"Background"};
    Inject<UIHintRow::Pool> _hintRowPool;
    Inject<UIHintRowWorker::Pool> _hintRowWorkerPool;
    Inject<Engine::CanvasGroup> _canvasGroup;
    Inject<Engine::RectTransform> _rectTransform;
    Inject<IUIIconLocator> _uiIconLocator;
};

}  // namespace Game
