// What every test file needs. Each test runs in a process and a folder of its own: see main.cpp.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/files.h"
#include "support/logcapture.h"

namespace test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The records with which the serializer base names a file that it could not load or save.
inline auto CannotLoad() {
    return StartsWith("can not load ");
}

inline auto CannotSave() {
    return StartsWith("can not save ");
}

}  // namespace test
