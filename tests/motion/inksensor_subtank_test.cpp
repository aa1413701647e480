#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(InkSensor_SubTank, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_InkSensor_SubTank());
}

}  // namespace
}  // namespace test
