/*
 * Pins the arithmetic that places a device in an experiment: text becomes a value, the value
 * becomes a bucket for a distribution id, and the bucket is cut into options. Changed numbers here
 * mean that the same device would draw other options.
 */
#include "config/experiments/ab_test_distribution.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

TEST(ABTestDistributionTest, TheDeviceValueComesFromTheCharactersOfTheIdentifier) {
    // The manager tests use this same identifier for their device, so their expected options rest
    // on the value 7828.
    EXPECT_EQ(ABTestDistribution::ValueOfText("a1b2c3"), 7828);
    EXPECT_EQ(ABTestDistribution::ValueOfText("-"), 3);
    EXPECT_EQ(ABTestDistribution::ValueOfText(""), 0);
}

TEST(ABTestDistributionTest, EachDistributionIdMixesTheValueWithItsOwnPrime) {
    const ABTestDistribution distribution(50000);
    const std::vector<std::pair<int, int>> buckets{{13, 33}, {11, 61}, {10, 81}, {9, 68}, {12, 62}, {5, 67}, {14, 13}};
    for (const auto& [distributionId, bucket] : buckets) {
        EXPECT_EQ(distribution.GetBucket(distributionId), bucket) << distributionId;
    }
    // An unknown distribution id is an error in both calls, even at 100 percent, and not a silent
    // false.
    EXPECT_THROW(distribution.GetBucket(15), std::logic_error);
    EXPECT_THROW(distribution.GetSetDistribution(15, 100), std::logic_error);
}

TEST(ABTestDistributionTest, PercentsAndChancesCutTheBucketValue) {
    const ABTestDistribution distribution(50000);  // Bucket 33 for id 13, 81 for id 10.

    EXPECT_FALSE(distribution.GetSetDistribution(13, 0));
    EXPECT_TRUE(distribution.GetSetDistribution(10, 100));
    // The percentage is an exclusive bound: bucket 33 is inside 34 percent but outside 33.
    EXPECT_TRUE(distribution.GetSetDistribution(13, 34));
    EXPECT_FALSE(distribution.GetSetDistribution(13, 33));

    // The bounds are cumulative, not shares. Bucket 33 lies below 34 and gives 0, while 81 lies
    // beyond 64 and gives 2.
    EXPECT_EQ(distribution.GetABCDistribution(13, {34, 64}), 0);
    EXPECT_EQ(distribution.GetABCDistribution(10, {34, 64}), 2);
    EXPECT_EQ(distribution.GetABCDistribution(13, {}), 0);
    EXPECT_EQ(distribution.GetABCDistribution(10, {50}), 2);

    // Bucket 33 is past 20 but below 40, so the index is 1. Bucket 81 is beyond both 10 and 20,
    // which falls back to 0. Without bounds the options share the range evenly, so 81 lands in the
    // last of three.
    EXPECT_EQ(distribution.GetMultipleDistribution(13, 5, {20, 40, 60, 80, 100}), 1);
    EXPECT_EQ(distribution.GetMultipleDistribution(10, 2, {10, 20}), 0);
    EXPECT_EQ(distribution.GetMultipleDistribution(10, 3, {}), 2);
    EXPECT_EQ(distribution.GetMultipleDistribution(10, 0, {}), 0);
    EXPECT_EQ(distribution.GetMultipleDistribution(10, 200, {}), 0);
    EXPECT_EQ(distribution.GetMultipleDistributionWithRange(13, 2, 6), 1);
    EXPECT_EQ(distribution.GetMultipleDistributionWithRange(13, 2, 2), 0);
}

}  // namespace
}  // namespace Game
