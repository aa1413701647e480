/*
 * Tests the Z axis settings, single values that stand directly at the top level of the file. Each
 * free setter changes the shared object behind QV_ZAxisParam() and saves it at once, so the tests
 * check both the getter and the written text. Pulses per inch also has a lower limit of 1, which
 * the getter and the setter each apply.
 */
#include "quorvel/motion/quorvel_o_zaxisparam.h"
#include "support/test.h"

namespace test {
namespace {

TEST(ZAxisParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_ZAxisParam());
}

TEST(ZAxisParam, DefaultsAndAnAbsentFile) {
    CSerialize_ZAxisParam param;
    // With no file to read, the load still succeeds and the defaults stay.
    ASSERT_TRUE(param.Deserialize());
    ASSERT_TRUE(param.Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<Exist_HeadUpDown>false</Exist_HeadUpDown><MoveZBeforePrint>false</MoveZBeforePrint>"
              "<OriginPos_pulse>0</OriginPos_pulse><MaximumPos_mm>50</MaximumPos_mm>"
              "<PrintHeight_mm>0</PrintHeight_mm><PulsePerInch_Z>2540</PulsePerInch_Z>"
              "<MeasureHeight_Position_Offset_X_mm>0</MeasureHeight_Position_Offset_X_mm>"
              "<MeasureHeight_Position_Offset_Y_mm>0</MeasureHeight_Position_Offset_Y_mm>");
}

TEST(ZAxisParam, PulsesPerInchAreAtLeastOne) {
    LogCapture log;
    // Element names are case-sensitive: maximumPos_mm is logged as unknown and its 9 is ignored,
    // so the position keeps its default of 50.
    ASSERT_TRUE(Load(*QV_ZAxisParam(), "<PulsePerInch_Z>0</PulsePerInch_Z><maximumPos_mm>9</maximumPos_mm>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name = maximumPos_mm"));
    EXPECT_EQ(QV_ZAxisParam()->PulsePerInch_Z_Get(), 1);
    EXPECT_EQ(QV_ZAxisParam_PulsePerInch_Z_Get(), 1);
    EXPECT_EQ(QV_ZAxisParam_MaximumPos_mm_Get(), 50);
    // Saving one value writes the others too, which shows what is stored for pulses per inch:
    // still the loaded 0. The getter raises it to 1 only in its answer.
    ASSERT_TRUE(QV_ZAxisParam_OriginPos_pulse_Set(3));
    EXPECT_THAT(ReadXml(FileOf(*QV_ZAxisParam())), HasSubstr("<PulsePerInch_Z>0<"));

    // The setter raises the value before storing it, so 0 and -7 both reach the file as 1.
    for (int pulses : {0, -7}) {
        ASSERT_TRUE(QV_ZAxisParam_PulsePerInch_Z_Set(pulses));
        EXPECT_THAT(ReadXml(FileOf(*QV_ZAxisParam())), HasSubstr("<PulsePerInch_Z>1<"));
    }
    ASSERT_TRUE(QV_ZAxisParam_PulsePerInch_Z_Set(600));
    EXPECT_EQ(QV_ZAxisParam_PulsePerInch_Z_Get(), 600);
}

TEST(ZAxisParam, EachSetterWritesItsOwnElementAtOnce) {
    ASSERT_TRUE(StartSamplePrinter());
    // The parameters are generic because the values are bool, int or float. The floats used, such
    // as 45.5 and 3.25, have exact binary forms, so they can be compared with equality and appear
    // in the file without rounding.
    const auto check = [](auto set, auto get, auto value, const char* written) {
        SCOPED_TRACE(written);
        EXPECT_TRUE(set(value));
        EXPECT_EQ(get(), value);
        EXPECT_THAT(ReadXml(SampleFile("ZAxisParam.xml")), HasSubstr(written));
    };
    check(QV_ZAxisParam_Exist_HeadUpDown_Set, QV_ZAxisParam_Exist_HeadUpDown_Get, true, "<Exist_HeadUpDown>true<");
    check(QV_ZAxisParam_MoveZBeforePrint_Set, QV_ZAxisParam_MoveZBeforePrint_Get, true, "<MoveZBeforePrint>true<");
    check(QV_ZAxisParam_OriginPos_pulse_Set, QV_ZAxisParam_OriginPos_pulse_Get, -40, "<OriginPos_pulse>-40<");
    check(QV_ZAxisParam_MaximumPos_mm_Set, QV_ZAxisParam_MaximumPos_mm_Get, 45.5F, "<MaximumPos_mm>45.5<");
    check(QV_ZAxisParam_PrintHeight_mm_Set, QV_ZAxisParam_PrintHeight_mm_Get, 3.25F, "<PrintHeight_mm>3.25<");
    check(QV_ZAxisParam_PulsePerInch_Z_Set, QV_ZAxisParam_PulsePerInch_Z_Get, 1200, "<PulsePerInch_Z>1200<");
    check(QV_ZAxisParam_MeasureHeight_Position_Offset_X_mm_Set, QV_ZAxisParam_MeasureHeight_Position_Offset_X_mm_Get,
          -1.0F, "<MeasureHeight_Position_Offset_X_mm>-1<");
    check(QV_ZAxisParam_MeasureHeight_Position_Offset_Y_mm_Set, QV_ZAxisParam_MeasureHeight_Position_Offset_Y_mm_Get,
          0.5F, "<MeasureHeight_Position_Offset_Y_mm>0.5<");
}

TEST(ZAxisParam, FailuresOfLoadAndSave) {
    CSerialize_ZAxisParam param;
    LogCapture log;
    // Values are stored as they are read. The height 7 is taken before 2.5 fails as a whole
    // number, and the failed load does not undo it.
    EXPECT_FALSE(Load(param, "<PrintHeight_mm>7</PrintHeight_mm><OriginPos_pulse>2.5</OriginPos_pulse>"));
    EXPECT_EQ(param.PrintHeight_mm_Get(), 7);
    log.Take();

    BlockSaves(*QV_ZAxisParam());
    // The new value is stored before the save is tried, so it remains in memory when the save
    // fails and the setter returns false.
    EXPECT_FALSE(QV_ZAxisParam_PrintHeight_mm_Set(4));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));
    EXPECT_EQ(QV_ZAxisParam_PrintHeight_mm_Get(), 4);
}

}  // namespace
}  // namespace test
