#include "quorvel/motion/quorvel_o_zaxisparam.h"
#include "support/test.h"

namespace test {
namespace {

TEST(ZAxisParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_ZAxisParam());
}

}  // namespace
}  // namespace test
