#include "quorvel/motion/motorparamstorage.h"
#include "support/test.h"

namespace test {
namespace {

}  // namespace
}  // namespace test
