#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(LCDConfig, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_LCDConfig());
}

}  // namespace
}  // namespace test
