#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Game {

/// Puts a device into the options of each test, the same way at every start: a value made from the device's
/// identifier, mixed with a prime chosen by the test's distribution id, gives a bucket from 0 to 99 that is compared
/// with the test's chances.
class ABTestDistribution {
public:
    /// The value of this device, from the engine's identifier, or failing that from new GUIDs or chance.
    static std::int64_t GetDeviceValue();
    /// The sum over the characters c of (c - 48) × (c - 46); 0 for an empty text.
    static std::int64_t ValueOfText(std::string_view text);

    explicit ABTestDistribution(std::int64_t deviceValue) : _deviceValue(deviceValue) {}

    std::int64_t GetValue() const { return _deviceValue; }

    /// From 0 to 99. Throws `std::logic_error` for a distribution id without a prime.
    int GetBucket(int distributionId) const;

    /// Whether the test is on for this device; 0 is always off and 100 always on.
    bool GetSetDistribution(int distributionId, int percent) const;
    /// Whether the device value and its remainder by the prime have the same parity.
    bool GetSetDistribution(int distributionId) const;
    /// 0, 1 or 2; with fewer than two chances, thirds.
    int GetABCDistribution(int distributionId, const std::vector<float>& chances) const;
    /// The first option whose limit lies above the bucket; without chances, equal shares of `count`.
    int GetMultipleDistribution(int distributionId, int count, const std::vector<float>& chances) const;
    /// An offset from 0 to last - first - 1, in equal shares.
    int GetMultipleDistributionWithRange(int distributionId, int first, int last) const;

private:
    static constexpr std::array<std::int64_t, 15> _primeNumbers{3,  5,  7,  11, 13, 17, 19, 23,
                                                                29, 31, 37, 41, 43, 47, 53};

    std::int64_t PrimeOf(int distributionId) const;
    static int EqualShare(int bucket, int count);

    std::int64_t _deviceValue;
};

}  // namespace Game
