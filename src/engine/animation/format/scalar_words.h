#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/yaml.h"

namespace Engine {

/// The words of a value such as "120 OutQuad" or "speed > 0.5".
inline std::vector<std::string> SplitIntoWords(const YamlNode& node) {
    std::istringstream stream(node.AsText());
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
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
