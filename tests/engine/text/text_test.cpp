/*
 * Tests text from line breaking to drawing: layout, fonts, fitting, markup, links, an editable
 * field and the glyph atlas. Layout is tested directly on shaped text, without a scene, while the
 * other widgets come from one sampler template that Find creates when first asked. Typing goes
 * through the input queue as a player's would, so Type steps frames until the queue is empty.
 * Drawing is compared by the bytes of saved screenshots.
 */
#include "engine/text/text.h"

#include <set>

#include "engine/assets/templates/template.h"
#include "engine/data/files.h"
#include "engine/graphics/rendering.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scenes.h"
#include "engine/text/fonts/glyph_atlas.h"
#include "engine/text/text_field.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class TextTest : public Testing::EngineTest {
protected:
    template <class T>
    T& Find(std::string_view name) {
        if (!_root) {
            _root = &Instantiate(Asset<Template>("text/sampler"));
            // One frame passes before a component is handed out, so a test does not begin with a
            // tree that has never been through a frame.
            Step();
        }
        return _root->FindDescendant(name)->RequireComponent<T>();
    }

    void Type(const std::string& text, std::initializer_list<Key> keys = {}) {
        InputQueue::Type(text);
        for (const Key key : keys) {
            InputQueue::TapKey(key);
        }
        ASSERT_TRUE(StepUntil(InputQueue::IsEmpty));
        // An empty queue means the last event was taken, so one more frame lets its effect show.
        Step();
    }

    /// The place of the first character of each line after the first.
    static std::vector<size_t> FindBreaks(std::string_view text, float widthInEms) {
        // A font size of 1 makes the width a number of ems. Pens has a place for the end of the
        // text too, so a line break at the very end is found: "a\n\nb\n" gives 2, 3 and 5.
        const TextLayout layout =
            TextLayout::Arrange(ShapedText::FromPlain(text).Symbols, {.FontSize = 1}, {{}, {widthInEms, 9}});
        std::vector<size_t> breaks;
        for (size_t index = 1; index < layout.Pens.size(); ++index) {
            if (layout.Pens[index].Y != layout.Pens[index - 1].Y) {
                breaks.push_back(index);
            }
        }
        return breaks;
    }

private:
    SceneObject* _root = nullptr;
};

TEST_F(TextTest, BreaksAtSpacesAndBetweenIdeographs) {
    using testing::ElementsAre;
    // "one two" fits, and both spaces stay at the end of its line, so "three" at index 9 begins
    // the next.
    EXPECT_THAT(FindBreaks("one two  three", 5), ElementsAre(9));
    EXPECT_THAT(FindBreaks("a\n\nb\n", 9), ElementsAre(2, 3, 5));
    // Four characters would fit, but the full stop may not begin a line, so the one before it
    // moves down with it and the break is at 3.
    EXPECT_THAT(FindBreaks("黄铜山谷。你好", 4), ElementsAre(3));
    // With no width at all each line still takes one character, so the layout always gets on.
    EXPECT_THAT(FindBreaks("abc", 0), ElementsAre(1, 2));
}

TEST_F(TextTest, FindsEveryScriptAndCurrencySignInSomeFont) {
    std::set<const Font*> fonts;
    for (const char32_t character : std::u32string_view(U"aЖé字あ한₽€$₩₹₴₾₺₨₸₮£¥￥")) {
        const Glyph& glyph = Runtime::Get<FontStack>().Find(character);
        // Index 0 is the glyph a font shows for a character it lacks.
        EXPECT_NE(glyph.Index, 0u) << static_cast<int>(character);
        EXPECT_TRUE(Runtime::Get<GlyphAtlas>().Find(glyph, 300, 0.1f).Page);
        fonts.insert(glyph.Source);
    }
    EXPECT_EQ(fonts.size(), 3u);
}

TEST_F(TextTest, ShrinksToFitAndSizesItsRectangle) {
    Text& fitted = Find<Text>("Fitted");
    EXPECT_LT(fitted.GetLayout().FontSize, 40);
    EXPECT_GT(fitted.GetLayout().FontSize, 12);
    fitted.SetText("OK");
    // The size is found anew from the full 40, not from the one it had shrunk to.
    EXPECT_EQ(fitted.GetLayout().FontSize, 40);

    Text& title = Find<Text>("Title");
    title.SetText("A much longer title than before");
    EXPECT_EQ(title.GetLayout().LineCount, 1u);
    EXPECT_NEAR(title.GetRectTransform().GetSize().X, title.GetPreferredSize().X, 0.01);
}

TEST_F(TextTest, ReadsKnownTagsOnlyAndFindsLinks) {
    Text& text = Find<Text>("Title");
    // A closing tag without an opening one is dropped, while "<" on its own and the unknown tag
    // stay as text.
    text.SetText("</color>1 < 2 <odd> <color=#f00><link=\"https://a.test/?b=c\">terms</link></color>");
    EXPECT_EQ(text.GetShownText(), "1 < 2 <odd> terms");
    const Rect rect = text.GetRectTransform().GetScreenRect();
    // "terms" is the last 5 of 17 shown characters, and the rectangle is as wide as the text, so
    // 0.1 of the width lies before the link and 0.9 within it.
    EXPECT_FALSE(text.FindLink(rect.At({0.1f, 0.5f})));
    const TextLink link = text.FindLink(rect.At({0.9f, 0.5f})).value();
    EXPECT_EQ(link.Id, "https://a.test/?b=c");
    EXPECT_EQ(link.Text, "terms");
    EXPECT_TRUE(Find<Text>("Body").GetShownText().ends_with("\uFFFC"));
    text.SetMarkup(false);
    EXPECT_EQ(text.GetShownText(), text.GetText());
}

TEST_F(TextTest, FieldEditsByCharacterWithinItsRules) {
    TextField& field = Find<TextField>("Field");
    std::string submitted;
    field.OnSubmit.Add(this, [&](const std::string& text) { submitted = text; });
    // Returning 0 refuses the character. The validator also replaces the text while the field is
    // handling that character, so the field may not rely on its old text after the call.
    field.SetValidator(this, [&](const std::string&, int, char32_t typed) -> char32_t {
        if (typed == '!') {
            field.SetText("reset");
        }
        return typed == '!' ? 0 : typed;
    });
    // Typed before the field has the focus, so none of it may arrive.
    Type("unheard");
    InputQueue::Click(RectTransform::Of(field).GetScreenRect().Center());
    Type("Жук<u>678", {Key::Home, Key::Right, Key::Backspace, Key::Delete});
    // The ninth character, 8, is not taken. From the start, Right passes the first letter,
    // Backspace removes it and Delete the next: whole letters, though each is two bytes. The tag
    // is shown as typed.
    EXPECT_EQ(field.Label->GetShownText(), "к<u>67");
    EXPECT_FALSE(field.Placeholder->IsActiveSelf());
    Type("!1", {Key::Enter});
    // "!" turned the text into "reset" and was itself refused; the 1 then went to the end.
    EXPECT_EQ(submitted, "reset1");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(TextTest, DrawsTheSameAfterTheAtlasStartsAfresh) {
    const auto takePicture = [&] {
        Step();
        Rendering::SaveScreenshot(DataFolder.Path() / "text.png");
        return ReadFile(DataFolder.Path() / "text.png");
    };
    Text& title = Find<Text>("Title");
    const std::string before = takePicture();
    // Asks for 80 large glyphs, enough to make the atlas start afresh, so the title's own glyphs
    // lose their places and must be put in again.
    for (char32_t character = U'一'; character < U'一' + 80; ++character) {
        Runtime::Get<GlyphAtlas>().Find(Runtime::Get<FontStack>().Find(character), 256, 0);
    }
    // Compared as a truth value, so a failure does not print the bytes of two pictures.
    EXPECT_TRUE(takePicture() == before);
    title.MaxVisibleCharacters = 3;
    // Shows that the comparison can tell pictures apart; without it, two blank ones would pass
    // above.
    EXPECT_FALSE(takePicture() == before);
}

}  // namespace
}  // namespace Engine
