/*
 * Pages a localized text through a queue: NewTutorial fills it and shows the first page, and a
 * click on the mask shows the next. Taking the last page calls EndPaging, which removes the mask,
 * lifts the input block and tells the listeners. The queue holds only pages not yet shown.
 */
#include "ui/level/tutorial/text_content.h"

#include "core/localization/localization_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "ui/level/tutorial/input_blocked_handler.h"

namespace Game {

const ComponentType<TextContent> textContentType;

void TextContent::Describe(Fields& fields) {
    fields("Text", _text);
    fields("Mask", _mask);
    fields("Arrows", _arrows);
}

void TextContent::Construct() {
    _rect = &RectTransform::Of(Object());
    _mask->OnClick.Add(this, &TextContent::TryNextText);
    _signalBus->Subscribe<LocalizationChangedSignal>(this, &TextContent::OnLocalizationChanged);
}

void TextContent::Enqueue() {
    _queueText.clear();
    std::vector<std::string> pages = SplitPages(_localizationSystem->_(_key));
    _pageCount = pages.size();
    for (std::string& page : pages) {
        _queueText.push_back(std::move(page));
    }
}

void TextContent::OnLocalizationChanged() {
    if (_key.empty() || !Object().IsActiveInHierarchy()) {
        return;
    }
    // The page on screen is the one before those still queued. A language with fewer pages shows its last.
    const bool wasBlocked = IsBlocked();
    // With 4 pages and 2 still queued, the page on screen is 4 - 2 - 1 = 1, counted from zero.
    const size_t shown = _pageCount - _queueText.size() - 1;
    Enqueue();
    // Drops the pages before that one but keeps at least one: if page 2 was shown and the new text
    // has 2 pages, one is dropped and page 1 remains.
    while (_queueText.size() > 1 && _pageCount - _queueText.size() < shown) {
        _queueText.pop_front();
    }
    _text->SetText(std::move(_queueText.front()));
    _queueText.pop_front();
    if (wasBlocked && !IsBlocked()) {
        EndPaging();
    }
}

void TextContent::EndPaging() {
    _mask->Object().SetActive(false);
    if (_arrows) {
        _arrows->SetActive(_endsAtTouch);
    }
    _inputBlockedHandler->DisableBlocked();
    OnLastPage.Invoke();
}

// Yields at least one page, empty for an empty text, so callers can take the front unchecked. An
// 'n' right after the break character belongs to the break and is skipped.
std::vector<std::string> TextContent::SplitPages(const std::string& text) {
    std::vector<std::string> pages(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != PageBreak) {
            pages.back() += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == 'n') {
            ++i;
        }
        pages.emplace_back();
    }
    return pages;
}

bool TextContent::IsShowingMark() const {
    return _arrows && _arrows->IsActiveInHierarchy();
}

void TextContent::NewTutorial(const std::string& key, bool endsAtTouch) {
    Object().SetLocalScale({1, 1, 1});
    _key = key;
    _endsAtTouch = endsAtTouch;
    Enqueue();
    _mask->Object().SetActive(true);
    if (_arrows) {
        _arrows->SetActive(true);
    }
    // Must precede TryNextText, which for a single page ends the paging at once and lifts this
    // block again.
    _inputBlockedHandler->EnableBlocked();
    TryNextText();
}

void TextContent::TryNextText() {
    if (_queueText.empty()) {
        return;
    }
    _text->SetText(std::move(_queueText.front()));
    _queueText.pop_front();
    if (_queueText.empty()) {
        EndPaging();
    }
}

// Mirrors the content from left to right. NewTutorial resets the scale, so a flip has to come
// after it.
void TextContent::Flip() {
    Object().SetLocalScale({-1, 1, 1});
}

}  // namespace Game
