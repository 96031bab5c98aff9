#include "core/timing/format_helper.h"

#include <algorithm>
#include <vector>

#include "core/localization/localization_system.h"
#include "engine/data/strings.h"

namespace Game {
namespace {

/// A span's parts; those of a span that has run out are all 0.
struct SpanParts {
    explicit SpanParts(Engine::TimeSpan span)
        : Days(std::max(0, span.Days())),
          Hours(std::max(0, span.Hours())),
          Minutes(std::max(0, span.Minutes())),
          Seconds(std::max(0, span.Seconds())) {}

    int Days;
    int Hours;
    int Minutes;
    int Seconds;
};

std::string TwoDigits(int number) {
    return Engine::ToString(number, "00");
}

/// One part of a sale's time, such as "5 min".
class SaleParts {
public:
    explicit SaleParts(const LocalizationSystem& localization) : _localization(localization) {}

    std::string Days(int days) const { return Part("ui.market.sale.countdown.days", days); }
    std::string Hours(int hours) const { return Part("ui.market.sale.countdown.hours", hours); }
    std::string Minutes(int minutes) const { return Part("ui.market.sale.countdown.minutes", minutes); }
    std::string Seconds(int seconds) const { return Part("ui.market.sale.countdown.seconds", seconds); }

    /// The days, hours and minutes that are at least 1.
    std::vector<std::string> PresentDHM(const SpanParts& parts) const {
        std::vector<std::string> present;
        if (parts.Days >= 1) {
            present.push_back(Days(parts.Days));
        }
        if (parts.Hours >= 1) {
            present.push_back(Hours(parts.Hours));
        }
        if (parts.Minutes >= 1) {
            present.push_back(Minutes(parts.Minutes));
        }
        return present;
    }

    /// What a sale shows when less than a minute is left.
    std::string UnderAMinute() const { return _localization._("ui.market.sale.countdown_1", {Minutes(1)}); }

private:
    std::string Part(std::string_view key, int number) const { return _localization._(key, {std::to_string(number)}); }

    const LocalizationSystem& _localization;
};

}  // namespace

std::string FormatHelper::FormatGenericCountDown(const LocalizationSystem& localization, Engine::TimeSpan span,
                                                 bool trimZeroes) {
    const SpanParts parts(span);
    std::string first;
    std::string second;
    int low = 0;
    if (parts.Days >= 1) {
        first = localization._("ui.common.countdown.days", {std::to_string(parts.Days)});
        second = localization._("ui.common.countdown.hours", {TwoDigits(parts.Hours)});
        low = parts.Hours;
    } else if (parts.Hours >= 1) {
        first = localization._("ui.common.countdown.hours", {std::to_string(parts.Hours)});
        second = localization._("ui.common.countdown.minutes", {TwoDigits(parts.Minutes)});
        low = parts.Minutes;
    } else {
        first = localization._("ui.common.countdown.minutes", {std::to_string(parts.Minutes)});
        second = localization._("ui.common.countdown.seconds", {TwoDigits(parts.Seconds)});
        low = parts.Seconds;
    }
    return trimZeroes && low < 1 ? first : first + " " + second;
}

std::string FormatHelper::FormatTimeSpanDHMS(const LocalizationSystem& localization, Engine::TimeSpan span) {
    const SpanParts parts(span);
    const SaleParts sale(localization);
    std::vector<std::string> shown;
    if (parts.Days >= 1) {
        shown = {sale.Days(parts.Days), sale.Hours(parts.Hours), sale.Minutes(parts.Minutes)};
    } else if (parts.Hours >= 1) {
        shown = {sale.Hours(parts.Hours), sale.Minutes(parts.Minutes), sale.Seconds(parts.Seconds)};
    } else if (parts.Minutes >= 1) {
        shown = {sale.Minutes(parts.Minutes), sale.Seconds(parts.Seconds)};
    } else if (parts.Seconds >= 1) {
        shown = {sale.Seconds(parts.Seconds)};
    }
    return Engine::Join(shown, " ");
}

std::string FormatHelper::FormatTimeSpanCountDownDHM(const LocalizationSystem& localization, Engine::TimeSpan span) {
    const SaleParts sale(localization);
    const std::vector<std::string> present = sale.PresentDHM(SpanParts(span));
    if (present.empty()) {
        return sale.UnderAMinute();
    }
    return localization._("ui.market.sale.countdown_" + std::to_string(present.size()), present);
}

std::string FormatHelper::FormatTimeSpanDHM(const LocalizationSystem& localization, Engine::TimeSpan span) {
    const SaleParts sale(localization);
    const std::vector<std::string> present = sale.PresentDHM(SpanParts(span));
    return present.empty() ? sale.UnderAMinute() : Engine::Join(present, " ");
}

std::string FormatHelper::FormatTimeSpanHM(const LocalizationSystem& localization, Engine::TimeSpan span) {
    const SaleParts sale(localization);
    const SpanParts parts(span);
    const int totalHours = static_cast<int>(span.TotalHours());
    if (totalHours >= 1) {
        return parts.Minutes >= 1 ? sale.Hours(totalHours) + " " + sale.Minutes(parts.Minutes) : sale.Hours(totalHours);
    }
    return parts.Minutes >= 1 ? sale.Minutes(parts.Minutes) : sale.UnderAMinute();
}

std::string FormatHelper::FormatCoins(int64_t coins) {
    return Engine::Replace(Engine::ToString(coins, "#,0"), ",", " ");
}

}  // namespace Game
