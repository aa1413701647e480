#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(AutoAdjustVoltageParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_AutoAdjustVoltageParam());
}

}  // namespace
}  // namespace test
