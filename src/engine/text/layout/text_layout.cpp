/*
 * Breaks shaped symbols into lines, picks a font size and gives each symbol a pen position. Symbol
 * widths stay in ems until the end, so the same symbols serve every size that is tried. `Arrange`
 * asks `FitParagraph` for the size; that builds a `Paragraph` per candidate, whose constructor
 * calls `TakeLine` until the symbols run out. Y grows upwards, so later lines have smaller Y.
 */
#include "engine/text/layout/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/data/strings.h"
#include "engine/text/layout/markup.h"

namespace Engine {

namespace {

/// In ems. With these, capitals and digits sit in the middle of their line.
constexpr float LineHeight = 1.2f;
constexpr float Descent = 0.22f;
/// Forgives the rounding in a width that was itself measured from the text.
constexpr float FitSlack = 1e-3f;

struct TextLine {
    size_t Begin = 0;
    size_t End = 0;
    /// In ems, without the blanks at its end.
    float Width = 0;
    // Set when the line was cut where no break is allowed, which makes `Fits` reject the size.
    bool SplitsWord = false;
};

bool IsBreakingSpace(char32_t character) {
    return IsWhiteSpace(character) && character != 0xA0 && character != 0x202F;
}

/// Chinese and Japanese have no spaces, and break between characters.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// After a blank a break is allowed whatever follows; the two lists matter just beside ideographs.
// A hyphen needs a letter after it, so "well-known" may break but "-5" stays whole.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U"、。，．！？：；）」』】》〉ー々っゃゅょッャュョ…,.!?:;)";
    constexpr std::u32string_view NeverLast = U"（「『【《〈(";
    if (IsBreakingSpace(before) || before == 0x200B || (before == '-' && IsLetter(after))) {
        return true;
    }
    return (IsIdeographic(before) || IsIdeographic(after)) && NeverFirst.find(after) == NeverFirst.npos &&
           NeverLast.find(before) == NeverLast.npos;
}

// Blanks move the pen but not `Width`, so they may hang over the edge. With symbols of 1 em and a
// `maxWidth` of 3, "ab cd" passes the limit at "c" (pen 4) and returns to the break before it:
// `End` 3, `Width` 2. A newline belongs to the line that it ends.
TextLine TakeLine(std::span<const TextSymbol> symbols, size_t begin, float maxWidth) {
    TextLine line{begin, begin};
    std::optional<TextLine> atLastBreak;
    for (float pen = 0; line.End < symbols.size(); ++line.End) {
        const TextSymbol& symbol = symbols[line.End];
        if (symbol.Character == '\n') {
            return {begin, line.End + 1, line.Width};
        }
        pen += symbol.Advance;
        if (IsBreakingSpace(symbol.Character)) {
            continue;
        }
        if (line.Width > 0 && CanBreakBetween(symbols[line.End - 1].Character, symbol.Character)) {
            atLastBreak = line;
        }
        // The first visible symbol is taken however wide it is, so a line is never empty here and
        // the caller's loop moves on. `atLastBreak` was copied before the flag was set, so it
        // still says that no word is split.
        if (line.Width > 0 && pen > maxWidth + FitSlack) {
            line.SplitsWord = true;
            return atLastBreak.value_or(line);
        }
        line.Width = pen;
    }
    return line;
}

/// A text broken into lines at one size.
struct Paragraph {
    Paragraph(std::span<const TextSymbol> symbols, const TextSettings& settings, float fontSize, float width)
        : FontSize(fontSize), LineStep(LineHeight * settings.LineSpacing * fontSize) {
        const float maxWidth = settings.Wrap ? width / fontSize : std::numeric_limits<float>::infinity();
        size_t next = 0;
        // Runs once even for an empty text, because the size below needs at least one line.
        do {
            Lines.push_back(TakeLine(symbols, next, maxWidth));
            next = Lines.back().End;
        } while (next < symbols.size());
        // A final newline opens an empty line, which gives the caret a place to stand after it.
        if (!symbols.empty() && symbols.back().Character == '\n') {
            Lines.push_back({next, next});
        }
        Size = {std::ranges::max(Lines, {}, &TextLine::Width).Width * fontSize,
                LineHeight * fontSize + LineStep * static_cast<float>(Lines.size() - 1)};
    }

    bool Fits(Vector2 room) const {
        const float slack = FitSlack * FontSize;
        return Size.X <= room.X + slack && Size.Y <= room.Y + slack &&
               std::ranges::none_of(Lines, &TextLine::SplitsWord);
    }

    float FontSize;
    float LineStep;
    std::vector<TextLine> Lines;
    Vector2 Size;
};

// Halves the gap between a size to fall back on and one that is too large. From 12 to 28 it tries
// 20 first, and seven steps narrow the gap of 16 to 0.125. The smallest size is returned even if
// it does not fit.
Paragraph FitParagraph(std::span<const TextSymbol> symbols, const TextSettings& settings, Vector2 room) {
    constexpr int SearchSteps = 7;
    Paragraph best(symbols, settings, settings.GetLargestSize(), room.X);
    if (!settings.AutoSize || best.Fits(room)) {
        return best;
    }
    float tooLarge = best.FontSize;
    best = Paragraph(symbols, settings, std::min(settings.FontSizeMin, tooLarge), room.X);
    for (int step = 0; step < SearchSteps; ++step) {
        Paragraph tried(symbols, settings, (best.FontSize + tooLarge) / 2, room.X);
        if (tried.Fits(room)) {
            best = std::move(tried);
        } else {
            tooLarge = tried.FontSize;
        }
    }
    return best;
}

}  // namespace

TextLayout TextLayout::Arrange(std::span<const TextSymbol> symbols, const TextSettings& settings, const Rect& area) {
    const Paragraph paragraph = FitParagraph(symbols, settings, area.Size());
    const float size = paragraph.FontSize;
    const Vector2 share = SpanOf(settings.Align).Center();
    const float top = area.Min.Y + (area.Height() - paragraph.Size.Y) * share.Y + paragraph.Size.Y;

    TextLayout layout{size, paragraph.Lines.size()};
    // Starts one step too high, because the loop goes down a step before each line. At size 20 the
    // first baseline is 19.6 below the top.
    Vector2 pen{0, top - (LineHeight - Descent) * size + paragraph.LineStep};
    for (const TextLine& line : paragraph.Lines) {
        pen = {area.Min.X + (area.Width() - line.Width * size) * share.X, pen.Y - paragraph.LineStep};
        for (size_t index = line.Begin; index < line.End; ++index) {
            layout.Pens.push_back(pen);
            pen.X += symbols[index].Advance * size;
        }
    }
    // The place after the last symbol, so there is one more pen than symbols and even an empty
    // text has one.
    layout.Pens.push_back(pen);
    return layout;
}

// An empty text takes no room, although a `Paragraph` of it would be one line high.
Vector2 TextLayout::Measure(std::span<const TextSymbol> symbols, const TextSettings& settings, float width) {
    return symbols.empty() ? Vector2() : Paragraph(symbols, settings, settings.GetLargestSize(), width).Size;
}

Rect TextLayout::GetCell(size_t index, float advance) const {
    const Vector2 corner = Pens[index] - Vector2{0, Descent * FontSize};
    return {corner, corner + Vector2{advance, LineHeight} * FontSize};
}

}  // namespace Engine
