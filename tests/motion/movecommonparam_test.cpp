#include "quorvel/motion/quorvel_o_movecommonparam.h"
#include "support/test.h"

namespace test {
namespace {

TEST(MoveCommonParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_MoveCommonParam());
}

}  // namespace
}  // namespace test
