#pragma once

#include <deque>

#include "core/prelude.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class InputBlockedHandler;
class LocalizationSystem;

/// The text of a tutorial step, in pages: "%n" or a lone "%" in the localised text starts a new page. While pages
/// remain, a touch anywhere turns the page and the map takes no taps. The mark in the corner shows that a touch goes
/// on: while pages remain, and on the last page of a step that a touch anywhere ends.
class TextContent final : public Component {
public:
    static constexpr char PageBreak = '%';

    /// `endsAtTouch`: the step itself ends at a touch anywhere, so the mark stays on its last page too.
    void NewTutorial(const std::string& key, bool endsAtTouch);
    /// Shows the next page, if any.
    void TryNextText();
    /// Pages wait beyond the one on screen.
    bool IsBlocked() const { return !_queueText.empty(); }
    /// The mark that asks for a touch is on screen.
    bool IsShowingMark() const;
    /// Turns the text back when its panel is mirrored, so that it reads.
    void Flip();

    /// The last page has come on screen.
    Event<> OnLastPage;

    /// The pages of a localised text.
    static std::vector<std::string> SplitPages(const std::string& text);

    void Describe(Fields& fields) override;

private:
    void Construct() override;
    /// Reads the text again in the new language, on the page it was on.
    void OnLocalizationChanged();
    /// Queues every page of the text in the current language.
    void Enqueue();
    /// The last page is on screen: the mask goes, and the mark unless the step ends at a touch; the map takes taps
    /// again.
    void EndPaging();

    Engine::Text* _text = nullptr;
    RectTransform* _rect = nullptr;
    std::deque<std::string> _queueText;
    std::string _key;
    size_t _pageCount = 0;
    bool _endsAtTouch = false;
    /// A plain button over the whole screen: the step's blocking of the map must not hold it back.
    Engine::Button* _mask = nullptr;
    SceneObject* _arrows = nullptr;

    Inject<LocalizationSystem> _localizationSystem;
    Inject<InputBlockedHandler> _inputBlockedHandler;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
