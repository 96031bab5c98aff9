/*
 * Compiles a pattern with ICU once and searches UTF-8 text with it. Copies of a Regex share the
 * compiled pattern, while each search makes its own matcher, so no search state is shared.
 */
#include "engine/data/regex.h"

#include <stdexcept>

#include <unicode/regex.h>

#include "engine/data/format.h"

namespace Engine {

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> Pattern;
};

Regex::Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = std::make_shared<Compiled>();
    compiled->Pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, status));
    if (U_FAILURE(status)) {
        throw std::invalid_argument(Format("Bad regular expression \"{0}\": {1}", pattern, u_errorName(status)));
    }
    _compiled = std::move(compiled);
}

bool Regex::IsMatch(std::string_view text) const {
    // In ICU's own unit, which is near a millisecond but does not depend on the clock.
    constexpr int WorkLimit = 100;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString subject = icu::UnicodeString::fromUTF8(text);
    // The matcher refers to the subject without copying it, so the subject must be a variable that
    // outlives it.
    const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->Pattern->matcher(subject, status));
    if (!matcher) {
        return false;
    }
    matcher->setTimeLimit(WorkLimit, status);
    // Running into the limit sets a failure in status, so status is checked after find.
    return matcher->find(status) && U_SUCCESS(status);
}

}  // namespace Engine
