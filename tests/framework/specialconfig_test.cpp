/*
 * Checks that the special config reproduces its sample and that a load changes only values whose
 * elements the text holds, spelled exactly.
 */
#include "quorvel/framework/serialize_specialconfig.h"
#include "support/test.h"

namespace test {
namespace {

TEST(SpecialConfig, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_SpecialConfig());
}

TEST(SpecialConfig, WhatTheFileLacksKeepsItsValue) {
    CSerialize_SpecialConfig config;
    EXPECT_TRUE(config.Deserialize());
    EXPECT_EQ(config.UserId_Get(), -1);

    LogCapture log;
    EXPECT_TRUE(Load(config, "<Version>3</Version><userid>1</userid><Version>4</Version>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name = userid"));
    EXPECT_EQ(config.Version_Get(), 4);
    // The class hides the base's getter with its own; the Version element leaves the base's value
    // alone.
    EXPECT_EQ(config.CSerialize_Base::Version_Get(), 0);
    EXPECT_EQ(config.UserId_Get(), -1);
}

}  // namespace
}  // namespace test
