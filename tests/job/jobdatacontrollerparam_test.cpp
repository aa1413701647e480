/*
 * Checks the single print parameter kept by CSerialize_JobDataControllerParam: loaded at start-up,
 * saved by its setter, and handed out either as stored or limited to 0 to 100, depending on the
 * getter.
 */
#include "quorvel/job/quorvel_o_jobdatacontrollerparam.h"
#include "support/test.h"

namespace test {
namespace {

TEST(JobDataControllerParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_JobDataControllerParam());
}

TEST(JobDataControllerParam, StartUpLoadsTheRegistrysInstance) {
    // Starts at -1 so that the 0 below must come from the getter.
    SPrintParam param{-1};
    ASSERT_TRUE(QV_JobDataControllerParam_PrintParam_Get(param));
    EXPECT_EQ(param.AccDistance_Error_Percent, 0);
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(QV_JobDataControllerParam_PrintParam_Get(param));
    EXPECT_EQ(param.AccDistance_Error_Percent, 5);

    // 150 is above the limit, but the setter stores and saves it unchanged.
    ASSERT_TRUE(QV_JobDataControllerParam()->PrintParam_Set({150}));
    ASSERT_TRUE(QV_JobDataControllerParam_PrintParam_Get(param));
    EXPECT_EQ(param.AccDistance_Error_Percent, 150);
    EXPECT_THAT(ReadXml(SampleFile("JobDataControllerParam.xml")), HasSubstr(">150<"));
}

TEST(JobDataControllerParam, TheErrorIsLimitedOnlyWhenAskedFor) {
    CSerialize_JobDataControllerParam controller;
    LogCapture log;
    const struct {
        const char* text;
        int stored;
        // For example, 150 is served as 100 by the limiting getter and -5 as 0, while
        // PrintParam_Get returns both as they were read.
        int limited;
    } cases[] = {{"150", 150, 100}, {"-5", -5, 0}, {"42", 42, 42}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(controller, std::string("<PrintParam><x/><AccDistance_Error_Percent>") + c.text +
                                         "</AccDistance_Error_Percent></PrintParam>"));
        EXPECT_EQ(controller.PrintParam_Get().AccDistance_Error_Percent, c.stored);
        EXPECT_EQ(controller.AccDistance_Error_Percent_Get(), c.limited);
    }
    EXPECT_THAT(log.Take(), IsEmpty());
    // The value must be a whole number, so 1.5 fails the load.
    EXPECT_FALSE(
        Load(controller, "<PrintParam><AccDistance_Error_Percent>1.5</AccDistance_Error_Percent></PrintParam>"));
}

}  // namespace
}  // namespace test
