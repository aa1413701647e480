#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(VoltageRatio, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_VoltageRatio());
}

}  // namespace
}  // namespace test
