#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(DeviceDriveParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_DeviceDriveParam());
}

}  // namespace
}  // namespace test
