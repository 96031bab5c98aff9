/*
 * Takes the single video URL out of a VAST document. The public entry wraps the real parser and
 * turns its exceptions into a logged empty result. The parser checks the size first, then the
 * syntax, the absence of a document type, and the counts of creatives and media files. The text of
 * the one media file must then pass the URI check before it is returned. Nothing is kept between
 * calls, so each document is judged alone.
 */
#include "ads/network/exchange/vast_parser.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

#include <pugixml.hpp>

#include "ads/common/ad_common_settings.h"

namespace Torvane {

namespace {

/// An element's inner text: all of its character data, CDATA sections included, in document order. Walked without
/// recursion, as a hostile document may nest deeply.
std::string InnerText(const pugi::xml_node& element) {
    std::string text;
    pugi::xml_node node = element.first_child();
    while (node) {
        // With the default flags pugixml leaves out text that is only whitespace, so line breaks
        // around a CDATA section do not get into the result, while those inside it do.
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            text += node.value();
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // A finished branch is left by climbing to the nearest ancestor with a next sibling.
        // Stopping at the element itself keeps the walk from running on into its siblings. For
        // <a>x<b>y</b>z</a> the walk reads x, goes down to y, climbs to b, moves on to z and ends
        // at a, giving "xyz".
        while (node != element && !node.next_sibling()) {
            node = node.parent();
        }
        if (node == element) {
            break;
        }
        node = node.next_sibling();
    }
    return text;
}

bool IsSchemeCharacter(unsigned char character) {
    return std::isalnum(character) || character == '+' || character == '-' || character == '.';
}

// Takes an unsigned char because isalnum is undefined for negative values, which a plain char may
// hold for bytes above 127.
bool IsUriCharacter(unsigned char character) {
    static constexpr std::string_view Allowed = "-._~:/?#[]@!$&'()*+,;=%";
    return std::isalnum(character) || Allowed.find(static_cast<char>(character)) != std::string_view::npos;
}

bool HasValidEscapes(std::string_view text) {
    for (std::size_t index = text.find('%'); index != std::string_view::npos; index = text.find('%', index + 1)) {
        // Both digits must lie within the text: in "a%2" the sign is at 1 and the size is 3, so 1
        // + 2 >= 3 refuses it before anything is read past the end.
        if (index + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[index + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[index + 2]))) {
            return false;
        }
    }
    return true;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return lower;
}

}  // namespace

bool VastParser::IsWellFormedWebUri(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    for (std::size_t index = 0; index < colon; ++index) {
        if (!IsSchemeCharacter(static_cast<unsigned char>(text[index]))) {
            return false;
        }
    }
    const std::string scheme = LowerCase(std::string_view(text).substr(0, colon));
    const std::string_view rest = std::string_view(text).substr(colon + 1);
    if ((scheme != "http" && scheme != "https") || !rest.starts_with("//") || rest.size() == 2) {
        return false;
    }
    for (const char character : rest) {
        if (!IsUriCharacter(static_cast<unsigned char>(character))) {
            return false;
        }
    }
    return HasValidEscapes(rest);
}

// An empty result covers both ways of failing: Parse returns nothing for wrong counts or a bad
// URL, and throws for an oversized, malformed or refused document.
std::optional<VastVideoData> VastParser::TryParse(const std::string& adm) const {
    try {
        return Parse(adm);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.VastParser.TryParse: unexpected error on VAST content = {0}, exception = {1}",
            {adm, std::string(exception.what())});
        _commonSettings.LogException(exception);
        return std::nullopt;
    }
}

std::optional<VastVideoData> VastParser::Parse(const std::string& adm) const {
    // Checked before parsing, so that an oversized document costs no tree. Exactly the maximum is
    // still accepted.
    if (adm.size() > MaxDocumentLength) {
        throw std::length_error("The VAST document is longer than " + std::to_string(MaxDocumentLength) + " bytes");
    }
    pugi::xml_document document;
    // The document type is kept only to be refused: pugixml reads no external entity or DTD, and expands none but
    // XML's own five.
    const pugi::xml_parse_result result =
        document.load_buffer(adm.data(), adm.size(), pugi::parse_default | pugi::parse_doctype);
    if (!result) {
        throw std::invalid_argument(std::string("The VAST document is not XML: ") + result.description());
    }
    // A document type stands at the top level, so only the document's own children are searched.
    // Without the parse_doctype flag pugixml would drop it and this loop would find nothing.
    for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_doctype) {
            throw std::invalid_argument("The VAST document declares a document type");
        }
    }
    // The path gathers creatives across all ads, so two ads with one creative each count as 2 and
    // are refused. A document with only a wrapper counts as 0.
    const pugi::xpath_node_set creatives = document.select_nodes("VAST/Ad/InLine/Creatives/Creative");
    if (creatives.size() != 1) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.VastParser.TryParse: invalid Creative nodes count = {0} (only 1 is supported)",
            {creatives.size()});
        return std::nullopt;
    }
    const pugi::xpath_node_set mediaFiles = creatives.first().node().select_nodes("Linear/MediaFiles/MediaFile");
    if (mediaFiles.size() != 1) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.VastParser.TryParse: invalid MediaFile nodes count = {0} (only 1 is supported)",
            {mediaFiles.size()});
        return std::nullopt;
    }
    // Not trimmed: a URL with blanks or line breaks around it is refused.
    std::string url = InnerText(mediaFiles.first().node());
    _commonSettings.LogFormat(LogType::Log, "Torvane.VastParser.TryParse: MediaFile node found (inner text = {0})",
                              {url});
    // A media file without text gives an empty string, which has no colon and is refused here too.
    if (!IsWellFormedWebUri(url)) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.VastParser.TryParse: invalid URL in MediaFile inner text = {0}", {url});
        return std::nullopt;
    }
    return VastVideoData{.Url = std::move(url)};
}

}  // namespace Torvane
