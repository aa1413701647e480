/*
 * Checks the motion settings shared by the motors: reading and writing their XML, the setters and
 * getters behind QV_MoveCommonParam(), and how start-up treats this and other settings files. Two
 * lists are keyed by motor or parameter type, where an entry with a held key replaces the old one
 * in place and a new key goes to the end. A setter changes memory first and then saves the whole
 * object, so a failed save leaves memory ahead of the file. The last tests start the sample
 * printer with files present or removed to show which of them it can do without.
 */
#include "quorvel/framework/quorvel_o_fileversion.h"
#include "quorvel/motion/quorvel_o_movecommonparam.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(MoveCommonParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_MoveCommonParam());
}

TEST(MoveCommonParam, Defaults) {
    // Nothing is loaded first, so this is the state a new object has: empty lists are still
    // written as elements, and no axis has an origin side.
    ASSERT_TRUE(CSerialize_MoveCommonParam().Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<SMotorMoveParam_List/>"
              "<SZeroMotorBoardDirection><X>Left2Right</X><Y>Back2Front</Y><Z>Up2Down</Z><M5>Inside2Outside</M5>"
              "</SZeroMotorBoardDirection>"
              "<MotorOriginType><X>None</X><Y>None</Y><Z>None</Z><M5>None</M5></MotorOriginType>"
              "<AxisSpeedFreqRange/>"
              "<XAccTimeRange><Min_s>0</Min_s><Max_s>0</Max_s></XAccTimeRange>"
              "<AxisEnableParam><X>false</X><Y>false</Y><Z>false</Z><M5>false</M5></AxisEnableParam>");
}

TEST(MoveCommonParam, ReadingMergesEntriesByKey) {
    CSerialize_MoveCommonParam param;
    LogCapture log;
    // X comes twice and after Y, and Q is not a known key, to show what happens to order, repeats
    // and unknown names.
    ASSERT_TRUE(Load(param,
                     "<a/><SMotorMoveParam_List>"
                     "<Y><MaxFreq>1</MaxFreq></Y>"
                     "<X><MaxFreq>2</MaxFreq><PwmCount>3</PwmCount></X>"
                     "<Q><MinFreq>4</MinFreq><b/></Q>"
                     "<X><MaxFreq>5</MaxFreq><AccelerateTime_ms>6</AccelerateTime_ms></X>"
                     "</SMotorMoveParam_List>"
                     "<SZeroMotorBoardDirection><W/><Z>Down2Up</Z></SZeroMotorBoardDirection>"
                     "<AxisSpeedFreqRange><M5><Min>7</Min></M5><c/></AxisSpeedFreqRange>"));
    // An unknown key in a list is logged and its entry kept under None, while an unknown name
    // among the fixed axes, W, is just logged.
    EXPECT_THAT(log.Take(), ElementsAre("node name = a", "can not match the enum string : Q", "elementName =b",
                                        "node name : W", "can not match the enum string : c"));

    // The second X replaces the whole first record: MaxFreq goes from 2 to 5 and PwmCount from 3
    // to 0, because the later entry has none. X still keeps its place after Y.
    ASSERT_TRUE(param.Serialize("merged.xml"));
    EXPECT_THAT(ReadXml("merged.xml"),
                HasSubstr("<SMotorMoveParam_List>"
                          "<Y><MaxFreq>1</MaxFreq><MinFreq>0</MinFreq><PwmCount>0</PwmCount>"
                          "<AccelerateTime_ms>0</AccelerateTime_ms></Y>"
                          "<X><MaxFreq>5</MaxFreq><MinFreq>0</MinFreq><PwmCount>0</PwmCount>"
                          "<AccelerateTime_ms>6</AccelerateTime_ms></X>"
                          "<None><MaxFreq>0</MaxFreq><MinFreq>4</MinFreq><PwmCount>0</PwmCount>"
                          "<AccelerateTime_ms>0</AccelerateTime_ms></None>"
                          "</SMotorMoveParam_List>"
                          "<SZeroMotorBoardDirection><X>Left2Right</X><Y>Back2Front</Y><Z>Down2Up</Z>"));
    EXPECT_THAT(ReadXml("merged.xml"),
                HasSubstr("<AxisSpeedFreqRange><M5><Min>7</Min><Max>0</Max></M5><None><Min>0</Min><Max>0</Max>"
                          "</None></AxisSpeedFreqRange>"));

    // A second load merges into what is held.
    ASSERT_TRUE(Load(param, "<SMotorMoveParam_List><Z/><Y><PwmCount>8</PwmCount></Y></SMotorMoveParam_List>"));
    SMotorMoveParam y{};
    ASSERT_TRUE(param.MotorMoveParam_Get(EMotorParamType::Y, y));
    // Y held a MaxFreq of 1, but the merge works on whole records, so loading Y without that
    // element gives 0.
    EXPECT_EQ(y.MaxFreq, 0);
    EXPECT_EQ(y.PwmCount, 8);
    // X is kept although the second body does not name it, and the empty Z element adds a record.
    EXPECT_TRUE(param.MotorMoveParam_Get(EMotorParamType::X, y));
    EXPECT_TRUE(param.MotorMoveParam_Get(EMotorParamType::Z, y));
}

TEST(MoveCommonParam, AMalformedNumberFailsTheLoad) {
    CSerialize_MoveCommonParam param;
    LogCapture log;
    // The second character is the letter O, not a zero.
    EXPECT_FALSE(Load(param, "<SMotorMoveParam_List><X><MaxFreq>1O</MaxFreq></X></SMotorMoveParam_List>"));
    // The flag is read before the lone dot stops the load, and nothing is rolled back, so a failed
    // load can leave the object partly changed.
    EXPECT_FALSE(Load(param,
                      "<AxisEnableParam><X>true</X></AxisEnableParam><XAccTimeRange><Min_s>.</Min_s>"
                      "</XAccTimeRange>"));
    EXPECT_TRUE(param.AxisEnableParam_Get().X);
}

TEST(MoveCommonParam, SettersReplaceInPlaceOrAppend) {
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    SMotorMoveParam param{1, 2, 3, 4};
    // M4 is not in the sample and goes to the end of the list, while X_PrintReturn below is and
    // keeps its place between X and X_Clean.
    EXPECT_TRUE(QV_MoveCommonParam_MotorMoveParam_Set(EMotorParamType::M4, param));
    param.MaxFreq = 9;
    EXPECT_TRUE(QV_MoveCommonParam_MotorMoveParam_Set(EMotorParamType::X_PrintReturn, param));
    EXPECT_EQ(param.MaxFreq, 9);
    // A minimum above the maximum is accepted and stored as given.
    EXPECT_TRUE(QV_MoveCommonParam_AxisSpeedFreqRange_Set(EMotorIdType::M6, {5, 1}));
    EXPECT_THAT(log.Take(), IsEmpty());

    const std::string file = ReadXml(SampleFile("MoveCommonParam.xml"));
    EXPECT_THAT(file, HasSubstr("</X><X_PrintReturn><MaxFreq>9</MaxFreq><MinFreq>2</MinFreq><PwmCount>3</PwmCount>"
                                "<AccelerateTime_ms>4</AccelerateTime_ms></X_PrintReturn><X_Clean>"));
    EXPECT_THAT(file, HasSubstr("</M5><M4><MaxFreq>1</MaxFreq><MinFreq>2</MinFreq><PwmCount>3</PwmCount>"
                                "<AccelerateTime_ms>4</AccelerateTime_ms></M4></SMotorMoveParam_List>"));
    EXPECT_THAT(file, HasSubstr("</M5><M6><Min>5</Min><Max>1</Max></M6></AxisSpeedFreqRange>"));

    SAxisSpeedFreqRange range{};
    EXPECT_TRUE(QV_MoveCommonParam_AxisSpeedFreqRange_Get(EMotorIdType::M6, range));
    EXPECT_EQ(range.Min, 5);
    SMotorMoveParam read{};
    EXPECT_TRUE(QV_MoveCommonParam_MotorMoveParam_Get(EMotorParamType::X_PrintReturn, read));
    EXPECT_EQ(read.MaxFreq, 9);

    ASSERT_TRUE(
        QV_MoveCommonParam_ZeroMotorBoardDirection_Set({EScanDirection_X::Left2Right, EScanDirection_Y::Front2Back,
                                                        EScanDirection_Z::Up2Down, EScanDirection_M5::Inside2Outside}));
    ASSERT_TRUE(QV_MoveCommonParam_MotorOriginType_Set(
        {ELocationType_X::Right, ELocationType_Y::Front, ELocationType_Z::Down, ELocationType_M5::Outside}));
    ASSERT_TRUE(QV_MoveCommonParam_XAccTimeRange_Set({0.25F, 1.5F}));
    ASSERT_TRUE(QV_MoveCommonParam_AxisEnableParam_Set({true, false, true, false}));
    // The blocks are compared after the last of four saves, so a setter that disturbed an earlier
    // block would show.
    EXPECT_THAT(ReadXml(SampleFile("MoveCommonParam.xml")),
                HasSubstr("<SZeroMotorBoardDirection><X>Left2Right</X><Y>Front2Back</Y><Z>Up2Down</Z>"
                          "<M5>Inside2Outside</M5></SZeroMotorBoardDirection>"
                          "<MotorOriginType><X>Right</X><Y>Front</Y><Z>Down</Z><M5>Outside</M5></MotorOriginType>"));
    EXPECT_THAT(ReadXml(SampleFile("MoveCommonParam.xml")),
                HasSubstr("<XAccTimeRange><Min_s>0.25</Min_s><Max_s>1.5</Max_s></XAccTimeRange>"
                          "<AxisEnableParam><X>true</X><Y>false</Y><Z>true</Z><M5>false</M5></AxisEnableParam>"));
    SMotorOriginType origin{};
    ASSERT_TRUE(QV_MoveCommonParam_MotorOriginType_Get(origin));
    EXPECT_EQ(origin.M5, ELocationType_M5::Outside);
}

TEST(MoveCommonParam, AbsentEntriesAreFalse) {
    LogCapture log;
    SMotorMoveParam param{1, 2, 3, 4};
    // An absent move record logs a failure, while an absent speed range just returns false. In
    // both cases the caller's values stay.
    EXPECT_FALSE(QV_MoveCommonParam_MotorMoveParam_Get(EMotorParamType::X, param));
    EXPECT_EQ(log.Take(), Failures(1));
    EXPECT_EQ(param.MaxFreq, 1);
    SAxisSpeedFreqRange range{7, 8};
    EXPECT_FALSE(QV_MoveCommonParam_AxisSpeedFreqRange_Get(EMotorIdType::X, range));
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(range.Min, 7);
}

// A key without a text would be written as an element without a name, and the printer could not start again.
TEST(MoveCommonParam, RefusesAKeyWithoutAText) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("MoveCommonParam.xml"));
    LogCapture log;
    SMotorMoveParam param{1, 2, 3, 4};
    // 9 lies one past M6, the type with number 8, and -1 lies below the range; 7 is likewise one
    // past motor M6.
    EXPECT_FALSE(QV_MoveCommonParam_MotorMoveParam_Set(EMotorParamType{9}, param));
    EXPECT_FALSE(QV_MoveCommonParam_MotorMoveParam_Set(EMotorParamType{-1}, param));
    EXPECT_FALSE(QV_MoveCommonParam_AxisSpeedFreqRange_Set(EMotorIdType{7}, {1, 2}));
    EXPECT_EQ(log.Take(), Failures(3));
    EXPECT_FALSE(QV_MoveCommonParam_MotorMoveParam_Get(EMotorParamType{9}, param));
    SAxisSpeedFreqRange range{};
    EXPECT_FALSE(QV_MoveCommonParam_AxisSpeedFreqRange_Get(EMotorIdType{7}, range));
    EXPECT_EQ(ReadFile(SampleFile("MoveCommonParam.xml")), before);
    EXPECT_TRUE(QV_MoveCommonParam()->Deserialize());
}

TEST(MoveCommonParam, TheEnableFlagsReachTheFileWithTheNextSave) {
    ASSERT_TRUE(StartSamplePrinter());
    // This is a pointer into the live settings. Writing through it is seen by the getter at once
    // but does not save.
    SAxisEnableParam* flags = QV_MoveCommonParam_AxisEnableParam_Ref();
    flags->Z = false;
    SAxisEnableParam enable{};
    ASSERT_TRUE(QV_MoveCommonParam_AxisEnableParam_Get(enable));
    EXPECT_FALSE(enable.Z);
    EXPECT_THAT(ReadXml(SampleFile("MoveCommonParam.xml")), HasSubstr("<Z>true</Z><M5>true</M5></AxisEnableParam>"));
    // The setter writes the whole object, so the flag changed earlier goes out with the range.
    ASSERT_TRUE(QV_MoveCommonParam_XAccTimeRange_Set({0.1F, 0.5F}));
    EXPECT_THAT(ReadXml(SampleFile("MoveCommonParam.xml")), HasSubstr("<Z>false</Z><M5>true</M5></AxisEnableParam>"));
}

TEST(MoveCommonParam, AFailedSaveKeepsTheNewValueInMemory) {
    BlockSaves(*QV_MoveCommonParam());
    LogCapture log;
    SMotorMoveParam param{1, 2, 3, 4};
    EXPECT_FALSE(QV_MoveCommonParam_MotorMoveParam_Set(EMotorParamType::Z, param));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));
    EXPECT_FALSE(QV_MoveCommonParam_XAccTimeRange_Set({1, 2}));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));
    SMotorMoveParam read{};
    // The record can still be read, so a caller that gets false must not take it as a rollback.
    EXPECT_TRUE(QV_MoveCommonParam_MotorMoveParam_Get(EMotorParamType::Z, read));
    SXAccTimeRange range{};
    ASSERT_TRUE(QV_MoveCommonParam_XAccTimeRange_Get(range));
    EXPECT_EQ(range.Max_s, 2);
}

TEST(MoveCommonParam, StartUpNeedsTheFile) {
    InstallSamplePrinter();
    // The file has to go after the install and before the start, as the start is what reads it.
    fs::remove(SampleFile("MoveCommonParam.xml"));
    LogCapture log;
    EXPECT_FALSE(QV_Initialize(kSampleHeadBoard));
    EXPECT_THAT(log.Take(), Contains(HasSubstr("MoveCommonParam.xml")));
    EXPECT_TRUE(QV_BasicConfig()->PrintSpeedMode_Get() == EPrintSpeedMode::Low);
}

// The copies of the file kept for other printers are read and stamped through this class.
TEST(MoveCommonParam, ItsCopiesCarryAFileVersion) {
    const std::string sample =
        ReadFile(PathOf(QUORVEL_SAMPLE_PRINTER) / "AssemblyData/Variable/00A4/Roll160/MoveCommonParam.xml");
    std::string older = sample;
    // The replaced text is 11 characters long. The sample has to contain it, since find would
    // otherwise give npos and replace would throw.
    older.replace(older.find("Version=\"1\""), 11, "Version=\"4\"");
    WriteFile("printers/a/MoveCommonParam.xml", sample);
    // The name differs in letter case and the copy lies in a subfolder, and the search must still
    // find it.
    WriteFile("printers/b/movecommonparam.XML", older);
    EXPECT_EQ(QV_FileVersion_GetMaxVersion("printers", "MoveCommonParam.xml"), 4);

    // Both copies get version 6 although one had 1 and the other 4. Comparing the full text shows
    // that nothing but the number changes.
    ASSERT_TRUE(QV_FileVersion_SetVersion("printers", "movecommonparam.xml", 6));
    std::string stamped = sample;
    stamped.replace(stamped.find("Version=\"1\""), 11, "Version=\"6\"");
    EXPECT_EQ(ReadFile("printers/a/MoveCommonParam.xml"), stamped);
    EXPECT_EQ(ReadFile("printers/b/movecommonparam.XML"), stamped);
}

TEST(MotionStartUp, LoadsEveryFileOfTheSample) {
    ASSERT_TRUE(StartSamplePrinter());
    SMotorMoveParam param{};
    EXPECT_TRUE(QV_MoveCommonParam_MotorMoveParam_Get(EMotorParamType::X_Clean, param));
    EXPECT_EQ(QV_AutoVoltage()->HeadBaseVoltageList_Get().count, 6);
    EXPECT_EQ(QV_RicohWave_UnitId_Get(5, 1), 11);
    int count = 0;
    EXPECT_TRUE(QV_SensorConfig_SensorConfigParam_Get(nullptr, count));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(QV_DeviceDriveParam_PrintingSignal_output_Get(), 7);
    EXPECT_TRUE(QV_InkSensor_SubTank_InkTankParamList_Get(nullptr, count));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(QV_LCDConfig_LcdMode_Get(), ELcdMode::Normal_4);
    EXPECT_FLOAT_EQ(QV_ZAxisParam_PrintHeight_mm_Get(), 2.5F);

    CSerialize_VoltageRatio ratios;
    ASSERT_TRUE(ratios.Deserialize());
    EXPECT_FLOAT_EQ(ratios.GetRatioByTemperature(31), 1.05F);
}

TEST(MotionStartUp, GoesOnWithoutTheFilesThatMayBeMissing) {
    InstallSamplePrinter();
    // These are removed after the install, and StartSamplePrinter must not put them back. The
    // check on LCDConfig.xml at the end covers this and shows that defaults are not written
    // either.
    for (const char* name :
         {"Wave_Ricoh.xml", "DeviceDriveParam.xml", "InkSensor_SubTank.xml", "LCDConfig.xml", "ZAxisParam.xml"}) {
        fs::remove(SampleFile(name));
    }
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_FALSE(QV_RicohWave_ShowUI());
    EXPECT_EQ(QV_DeviceDriveParam_ControlColumnCount_Get(), 4);
    EXPECT_EQ(QV_LCDConfig()->LcdKey_2LcdDataType(ELcdKey::Cut), ELCDDataType::GotoOrigin_X);
    EXPECT_EQ(QV_ZAxisParam_PulsePerInch_Z_Get(), 2540);
    EXPECT_FALSE(fs::exists(SampleFile("LCDConfig.xml")));
}

TEST(MotionStartUp, StopsWithoutTheFilesThatMustExist) {
    LogCapture log;
    // These two refuse an absent file with one log line each, where the drive and display settings
    // load their defaults.
    EXPECT_FALSE(CSerialize_AutoAdjustVoltageParam().Deserialize());
    EXPECT_FALSE(CSerialize_SensorConfig().Deserialize());
    EXPECT_THAT(log.Take(), ElementsAre(CannotLoad(), CannotLoad()));
}

}  // namespace
}  // namespace test
