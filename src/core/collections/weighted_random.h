#pragma once

#include <functional>
#include <span>

#include "engine/runtime/random.h"

namespace Game {

/// Chooses by weight: chest rewards, random drops.
class WeightedRandom {
public:
    template <class T>
    using GetWeightDelegate = std::function<int(const T&)>;
    /// A uniform integer from `min` up to but not including `max`. A draw that must repeat passes a seeded one.
    using Generator = std::function<int(int min, int max)>;

    /// An element of weight 0 is never chosen, unless all are 0: then the first is. Null for no elements. The weight
    /// is asked more than once, and must answer the same.
    static int DrawFromEngine(int min, int max) { return Engine::Random::Range(min, max); }

    template <class T>
    static const T* Choose(std::span<const T> sequence, const GetWeightDelegate<T>& getWeight,
                           const Generator& generator = DrawFromEngine) {
        if (sequence.empty()) {
            return nullptr;
        }
        int total = 0;
        for (const T& item : sequence) {
            total += getWeight(item);
        }
        const int choice = total > 0 ? generator(0, total) : 0;
        int runningSum = 0;
        for (const T& item : sequence) {
            const int weight = getWeight(item);
            if (choice >= runningSum && choice < runningSum + weight) {
                return &item;
            }
            runningSum += weight;
        }
        return &sequence.front();
    }

    template <class T>
    static const T* Choose(const std::vector<T>& sequence, const GetWeightDelegate<T>& getWeight,
                           const Generator& generator = DrawFromEngine) {
        return Choose(std::span<const T>(sequence), getWeight, generator);
    }
};

}  // namespace Game
