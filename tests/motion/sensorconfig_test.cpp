#include "quorvel/motion/quorvel_o_sensorconfig.h"
#include "support/test.h"

namespace test {
namespace {

TEST(SensorConfig, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_SensorConfig());
}

}  // namespace
}  // namespace test
