/*
 * Turns single JSON values and arrays of them into plain C++ values, with a default in place of an
 * error. The array readers apply the single readers item by item.
 */
#include "config/remote/patch_value.h"

#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"

namespace Game {

// 12 and "12" both give 12. A fraction such as 2.5 is neither an integer nor a text, so it gives 0
// and is not rounded.
int PatchValue::Int(const Engine::Json& value) {
    if (value.IsInteger()) {
        return value.AsInt();
    }
    return value.IsString() ? Engine::ParseInt(value.AsString()).value_or(0) : 0;
}

double PatchValue::Number(const Engine::Json& value) {
    if (value.IsNumber()) {
        return value.AsDouble();
    }
    return value.IsString() ? Engine::ParseDouble(value.AsString()).value_or(0) : 0;
}

std::string PatchValue::Text(const Engine::Json& value) {
    return value.ToText();
}

std::vector<int> PatchValue::Ints(const Engine::Json& value) {
    std::vector<int> numbers;
    for (const Engine::Json& item : value.Items()) {
        // An unreadable item becomes 0 instead of being dropped, so positions stay aligned with
        // the array.
        numbers.push_back(Int(item));
    }
    return numbers;
}

std::vector<std::string> PatchValue::Texts(const Engine::Json& value) {
    std::vector<std::string> texts;
    for (const Engine::Json& item : value.Items()) {
        texts.push_back(Text(item));
    }
    return texts;
}

}  // namespace Game
