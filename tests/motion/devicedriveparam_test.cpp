/*
 * Checks the drive settings as a caller meets them: XML is loaded into the shared object behind
 * QV_DeviceDriveParam(), and free functions then read lists, names and single values out of that
 * object. The checks in a test run in order, because a load replaces what later calls see and the
 * length or count variables carry over from one call to the next. Captured log lines are taken
 * after a step, so a refusal can be tied to the call that caused it.
 */
#include <string>

#include "quorvel/motion/quorvel_o_devicedriveparam.h"
#include "support/test.h"

namespace test {
namespace {

TEST(DeviceDriveParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_DeviceDriveParam());
}

TEST(DeviceDriveParam, DefaultsAndAnAbsentFile) {
    ASSERT_TRUE(QV_DeviceDriveParam()->Deserialize());
    EXPECT_FALSE(QV_DeviceDriveParam_DisplayAsCheckBox_Get());
    EXPECT_EQ(QV_DeviceDriveParam_ControlColumnCount_Get(), 4);
    EXPECT_EQ(QV_DeviceDriveParam_PrintingSignal_output_Get(), -1);
    ASSERT_TRUE(QV_DeviceDriveParam()->Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<DisplayAsCheckBox>false</DisplayAsCheckBox><GroupName/>"
              "<ControlColumnCount>4</ControlColumnCount><DeviceDriveParam_Array/>"
              "<PrintingSignal_output>-1</PrintingSignal_output>");
}

// The unknown elements a, b and c sit at three different levels. Heater has no DriveIndex and so
// reads as 0, and Front and Back share index 4 to show which one a lookup finds.
constexpr const char* kOutputs =
    "<a/><GroupName> Lamps </GroupName><DeviceDriveParam_Array><b/>"
    "<SubItem><DisplayName>Front</DisplayName><DriveIndex>4</DriveIndex><c/></SubItem>"
    "<SubItem><DisplayName>Heater</DisplayName></SubItem>"
    "<SubItem><DisplayName>Back</DisplayName><DriveIndex>4</DriveIndex></SubItem>"
    "</DeviceDriveParam_Array>";

TEST(DeviceDriveParam, Outputs) {
    LogCapture log;
    ASSERT_TRUE(Load(*QV_DeviceDriveParam(), kOutputs));
    EXPECT_THAT(log.Take(), ElementsAre("node name = a", "node name : b", "elementName =c"));

    int indices[3] = {-1, -1, -1};
    int count = 0;
    EXPECT_TRUE(QV_DeviceDriveParam_DriveParamIndexList_Get(nullptr, count));
    EXPECT_EQ(count, 3);
    // A buffer that is too short fails and leaves the count at 1, whereas the name getters below
    // report the length they need.
    count = 1;
    EXPECT_FALSE(QV_DeviceDriveParam_DriveParamIndexList_Get(indices, count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(log.Take(), Failures(1));
    count = 3;
    ASSERT_TRUE(QV_DeviceDriveParam_DriveParamIndexList_Get(indices, count));
    EXPECT_THAT(indices, ElementsAre(4, 0, 4));

    // The x filling shows that five characters are copied and no terminating zero follows. Index 4
    // finds Front, the first of its two entries.
    char name[8] = "xxxxxxx";
    int length = 5;
    ASSERT_TRUE(QV_DeviceDriveParam_DriveIndex_2_DisplayName(4, name, length));
    EXPECT_EQ(length, 5);
    EXPECT_EQ(std::string(name), "Frontxx");
    length = 6;
    ASSERT_TRUE(QV_DeviceDriveParam_DriveIndex_2_DisplayName(0, name, length));
    EXPECT_EQ(std::string(name, 6), "Heater");
    length = 4;
    EXPECT_FALSE(QV_DeviceDriveParam_DriveIndex_2_DisplayName(4, name, length));
    EXPECT_EQ(length, 5);
    EXPECT_EQ(log.Take(), Failures(1));
    length = 9;
    EXPECT_FALSE(QV_DeviceDriveParam_DriveIndex_2_DisplayName(5, name, length));
    EXPECT_EQ(length, 9);
    EXPECT_EQ(log.Take(), Failures(1));

    length = 0;
    EXPECT_TRUE(QV_DeviceDriveParam_GroupName_Get(nullptr, length));
    EXPECT_EQ(length, 7);
    length = 6;
    EXPECT_FALSE(QV_DeviceDriveParam_GroupName_Get(name, length));
    EXPECT_EQ(length, 7);
    EXPECT_EQ(log.Take(), Failures(1));
    // The failed call set length to 7, five letters and two kept spaces, so the retry fits.
    ASSERT_TRUE(QV_DeviceDriveParam_GroupName_Get(name, length));
    EXPECT_EQ(std::string(name, 7), " Lamps ");

    ASSERT_TRUE(Load(*QV_DeviceDriveParam(), "<GroupName></GroupName><DeviceDriveParam_Array/>"));
    length = 5;
    EXPECT_TRUE(QV_DeviceDriveParam_GroupName_Get(nullptr, length));
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(QV_DeviceDriveParam_DriveParamIndexList_Get(nullptr, count));
    EXPECT_EQ(count, 0);
}

TEST(DeviceDriveParam, ThePrintingSignal) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(QV_DeviceDriveParam_PrintingSignal_output_Set(2));
    EXPECT_EQ(QV_DeviceDriveParam_PrintingSignal_output_Get(), 2);
    EXPECT_THAT(ReadXml(SampleFile("DeviceDriveParam.xml")), HasSubstr("<PrintingSignal_output>2<"));

    BlockSaves(*QV_DeviceDriveParam());
    LogCapture log;
    // The new value stays in memory although the save fails.
    EXPECT_FALSE(QV_DeviceDriveParam_PrintingSignal_output_Set(3));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));
    EXPECT_EQ(QV_DeviceDriveParam_PrintingSignal_output_Get(), 3);
    EXPECT_FALSE(Load(*QV_DeviceDriveParam(), "<ControlColumnCount>three</ControlColumnCount>"));
}

}  // namespace
}  // namespace test
