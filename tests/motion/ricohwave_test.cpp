#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(RicohWave, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_RicohWave());
}

}  // namespace
}  // namespace test
