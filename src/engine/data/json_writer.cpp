/*
 * Turns a Json value into text by walking it depth first and appending to one string. Write
 * chooses by kind; arrays and objects share WriteAll, whose call to Write resolves by element type
 * to a value or a member. The indent decides between one compact line and one element per line,
 * and the HTML-safe mode changes only how strings are escaped.
 */
#include <cmath>

#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"

namespace Engine {

namespace {

class JsonWriter {
public:
    explicit JsonWriter(int indent, bool isHtmlSafe = false) : _indent(indent), _isHtmlSafe(isHtmlSafe) {}

    // Callable only on an rvalue, as it moves the text out and leaves the writer spent.
    std::string WriteDocument(const Json& value) && {
        Write(value);
        return std::move(_text);
    }

private:
    void Write(const Json& value) {
        switch (value.GetKind()) {
            case Json::Kind::Null:
                _text += "null";
                break;
            case Json::Kind::Bool:
                _text += value.AsBool() ? "true" : "false";
                break;
            case Json::Kind::Integer:
                _text += std::to_string(value.AsInt64());
                break;
            case Json::Kind::Real:
                WriteReal(value.AsDouble());
                break;
            case Json::Kind::String:
                WriteString(value.AsString());
                break;
            case Json::Kind::Array:
                WriteAll('[', value.Items(), ']');
                break;
            case Json::Kind::Object:
                WriteAll('{', value.Members(), '}');
                break;
        }
    }

    void Write(const JsonMember& member) {
        WriteString(member.Key);
        _text += _indent > 0 ? ": " : ":";
        Write(member.Value);
    }

    template <class Element>
    void WriteAll(char opener, const std::vector<Element>& elements, char closer) {
        _text += opener;
        ++_depth;
        for (const Element& element : elements) {
            // Only the first element sits at data(), so a comma goes before each later one.
            if (&element != elements.data()) {
                _text += ',';
            }
            BreakLine();
            Write(element);
        }
        // Lowered before the break, so that the closer lines up with its opener's line: [1] with
        // an indent of 2 puts 1 behind two blanks and ] behind none.
        --_depth;
        if (!elements.empty()) {
            BreakLine();
        }
        _text += closer;
    }

    /// A whole real keeps its ".0" and so reads back as a real. JSON has no infinities: they become strings.
    void WriteReal(double value) {
        const std::string digits = ShortestText(value);
        if (!std::isfinite(value)) {
            WriteString(digits);
            return;
        }
        _text += digits;
        // 3 becomes 3.0, while 0.5 and 1E+20 are left alone.
        if (digits.find_first_of(".E") == std::string::npos) {
            _text += ".0";
        }
    }

    void WriteString(std::string_view text) {
        _text += '"';
        for (const char character : text) {
            // Tested first, so that in this mode a quote inside the text becomes a code, not a
            // backslash and a quote.
            if (_isHtmlSafe && std::string_view("<>&'\"").find(character) != std::string_view::npos) {
                WriteAsCode(character);
            } else if (static_cast<unsigned char>(character) < ' ' || character == '"' || character == '\\') {
                // The cast above keeps UTF-8 bytes from 0x80 up out of this branch; as signed
                // chars they would compare below a blank.
                WriteEscaped(character);
            } else {
                _text += character;
            }
        }
        _text += '"';
    }

    void WriteEscaped(char character) {
        const size_t index = std::string_view("\b\f\n\r\t\"\\").find(character);
        if (index == std::string_view::npos) {
            WriteAsCode(character);
        } else {
            _text += {'\\', "bfnrt\"\\"[index]};
        }
    }

    void WriteAsCode(char character) { _text += Format("\\u{0:x4}", static_cast<int>(character)); }

    void BreakLine() {
        if (_indent > 0) {
            _text += '\n';
            _text.append(static_cast<size_t>(_depth) * _indent, ' ');
        }
    }

    std::string _text;
    int _indent;
    bool _isHtmlSafe;
    int _depth = 0;
};

}  // namespace

std::string Json::ToString() const {
    return JsonWriter(0).WriteDocument(*this);
}

std::string Json::ToHtmlSafeString() const {
    return JsonWriter(0, true).WriteDocument(*this);
}

// An indent of 0 or less gives the same text as ToString.
std::string Json::ToIndentedString(int indent) const {
    return JsonWriter(indent).WriteDocument(*this);
}

}  // namespace Engine
