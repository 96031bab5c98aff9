/*
 * Compares the shapes of two pictures and answers a short list of rectangles to draw again. Find
 * walks the new shapes in order and pairs them with drawn ones through FindPair; Damage rounds and
 * clamps the bounds of whatever stays unpaired, and AddArea merges the result into the list. The
 * index of looks is built at most once in a call, and only when a shape is not at the expected
 * place. The working lists are members, so one finder serves one call at a time.
 */
#include "engine/graphics/batching/damage.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float AreaOf(const Rect& rect) {
    return rect.Width() * rect.Height();
}

Rect Union(const Rect& first, const Rect& second) {
    return first.Including(second.Min).Including(second.Max);
}

/// The pixels that joining the two would draw beside theirs.
float CostOfJoining(const Rect& first, const Rect& second) {
    // For rectangles apart, this has a negative width or height, and two negatives would multiply
    // to a positive area; hence the question to Overlaps below.
    const Rect shared{{std::max(first.Min.X, second.Min.X), std::max(first.Min.Y, second.Min.Y)},
                      {std::min(first.Max.X, second.Max.X), std::min(first.Max.Y, second.Max.Y)}};
    const float overlap = first.Overlaps(second) ? AreaOf(shared) : 0;
    // The overlap is in both areas and would be taken off twice, so it is added back once. Two 10
    // x 10 squares side by side with a gap of 10 cost 300 - 100 - 100 = 100.
    return AreaOf(Union(first, second)) - AreaOf(first) - AreaOf(second) + overlap;
}

}  // namespace

std::vector<Rect> DamageFinder::Find(std::span<const ShapeLook> drawn, std::span<const ShapeLook> next, Vector2 size) {
    _size = size;
    _areas.clear();
    _isSorted = false;
    // Each new shape pairs with the first drawn one of its look after the last pair; the drawn shapes that this
    // passes over are gone.
    size_t nextDrawn = 0;
    for (const ShapeLook& shape : next) {
        const std::optional<size_t> paired = FindPair(drawn, shape, nextDrawn);
        if (!paired) {
            Damage(shape.Bounds);
            continue;
        }
        // With A B C drawn and A C next, C pairs with the third, and B is damaged here as gone.
        for (; nextDrawn < *paired; ++nextDrawn) {
            Damage(drawn[nextDrawn].Bounds);
        }
        nextDrawn = *paired + 1;
    }
    for (; nextDrawn < drawn.size(); ++nextDrawn) {
        Damage(drawn[nextDrawn].Bounds);
    }
    return _areas;
}

std::optional<size_t> DamageFinder::FindPair(std::span<const ShapeLook> drawn, const ShapeLook& shape,
                                             size_t nextDrawn) {
    // Its drawn counterpart stays unpaired too and is passed over later, so the old bounds are
    // damaged as well as the new.
    if (shape.IsRepainted) {
        return std::nullopt;
    }
    // Most shapes stand where they stood, and need no search.
    if (nextDrawn < drawn.size() && drawn[nextDrawn].Look == shape.Look) {
        return nextDrawn;
    }
    if (!_isSorted) {
        _drawnLooks.clear();
        for (size_t index = 0; index < drawn.size(); ++index) {
            _drawnLooks.push_back({drawn[index].Look, static_cast<std::uint32_t>(index)});
        }
        std::ranges::sort(_drawnLooks);
        _passed.assign(_drawnLooks.size(), 0);
        _isSorted = true;
    }
    // Index 0 sorts before the others of a look, so this finds the look's first entry, whose place
    // also serves as the key into _passed.
    const auto first = std::ranges::lower_bound(_drawnLooks, Entry{shape.Look, 0});
    if (first == _drawnLooks.end() || first->Look != shape.Look) {
        return std::nullopt;
    }
    const auto start = static_cast<size_t>(first - _drawnLooks.begin());
    const auto isOfLook = [&](size_t place) {
        return place < _drawnLooks.size() && _drawnLooks[place].Look == shape.Look;
    };
    // The count only grows, as nextDrawn never goes back within a call, so many shapes of one look
    // do not make each search start over.
    std::uint32_t& passed = _passed[start];
    while (isOfLook(start + passed) && _drawnLooks[start + passed].Index < nextDrawn) {
        ++passed;
    }
    if (!isOfLook(start + passed)) {
        return std::nullopt;
    }
    return _drawnLooks[start + passed++].Index;
}

/// Whole pixels, and one more around them, so that no rounding of the driver's reaches past.
void DamageFinder::Damage(const Rect& bounds) {
    const auto clamp = [](float value, float most) { return std::clamp(value, 0.0f, most); };
    Rect area{{clamp(std::floor(bounds.Min.X) - 1, _size.X), clamp(std::floor(bounds.Min.Y) - 1, _size.Y)},
              {clamp(std::ceil(bounds.Max.X) + 1, _size.X), clamp(std::ceil(bounds.Max.Y) + 1, _size.Y)}};
    // NaN passes through the clamp and would fail the test for a size below, losing the damage.
    // The whole surface is drawn again instead.
    if (std::isnan(bounds.Min.X + bounds.Min.Y + bounds.Max.X + bounds.Max.Y)) {
        area = {{}, _size};
    }
    // Bounds wholly outside the surface were clamped to no width or height and need no drawing.
    if (area.Width() > 0 && area.Height() > 0) {
        AddArea(area);
    }
}

void DamageFinder::AddArea(Rect area) {
    // A join makes a larger area, which may now be worth joining with another.
    for (size_t index = 0; index < _areas.size();) {
        if (CostOfJoining(_areas[index], area) <= JoiningPixels) {
            area = Union(_areas[index], area);
            _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(index));
            index = 0;
        } else {
            ++index;
        }
    }
    _areas.push_back(area);
    // The list can exceed the limit by one only, and joining a pair takes out two and adds one, so
    // the call back into AddArea ends.
    if (_areas.size() > MostAreas) {
        JoinCheapestPair();
    }
}

void DamageFinder::JoinCheapestPair() {
    size_t first = 0;
    size_t second = 1;
    float cheapest = CostOfJoining(_areas[0], _areas[1]);
    for (size_t one = 0; one < _areas.size(); ++one) {
        for (size_t other = one + 1; other < _areas.size(); ++other) {
            const float cost = CostOfJoining(_areas[one], _areas[other]);
            if (cost < cheapest) {
                cheapest = cost;
                first = one;
                second = other;
            }
        }
    }
    const Rect joined = Union(_areas[first], _areas[second]);
    // The later one goes first, as erasing the earlier would shift its index.
    _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(second));
    _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(first));
    AddArea(joined);
}

}  // namespace Engine
