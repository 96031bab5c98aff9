#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/yaml.h"

namespace Engine {

/// The words of a value such as "120 OutQuad" or "speed > 0.5", between blanks of any kind. A figure has some
/// thousands of such values, so they are cut out directly rather than read through a stream each.
inline std::vector<std::string> SplitIntoWords(const YamlNode& node) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::string_view text = node.AsText();
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(Blanks); start != std::string_view::npos;) {
        const size_t end = std::min(text.find_first_of(Blanks, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(Blanks, end);
    }
    return words;
}

/// Reads a word or the key of `node` as a number, and blames the node when it is none.
inline float ReadNumberWord(const YamlNode& node, const std::string& word) {
    YamlNode number;
    number.Type = YamlNode::Kind::Plain;
    number.Scalar = word;
    number.Place = node.Place;
    return static_cast<float>(number.AsNumber());
}

}  // namespace Engine
