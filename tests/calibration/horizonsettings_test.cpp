/*
 * Checks the settings of the horizontal calibration: the bidirectional dot size, the selected
 * units and the calibration parameters. The flat functions work on the shared settings and save to
 * the sample files, while local serializer objects serve the tests of reading. One setting reaches
 * further: the index of the base colour is resolved to a draw unit through the Pattern_Layout
 * colour group, and a change of it re-bases the stored horizontal results. Sample files are
 * altered between InstallSamplePrinter and StartSamplePrinter, so that the start reads the altered
 * text.
 */
#include "quorvel/calibration/calibration.h"
#include "support/test.h"

namespace test {
namespace {

TEST(HorizonSettings, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_CaliConfig_Horizon());
}

TEST(HorizonSettings, OnlyABidirectionalModeOnOfferIsSet) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("CaliConfig_Horizon.xml"));
    LogCapture log;
    EXPECT_FALSE(QV_CaliConfig_Bidirection_DotSizeMode_Set(EDotSizeMode::None));
    EXPECT_THAT(log.Take(), Failures(2));
    EXPECT_EQ(ReadFile(SampleFile("CaliConfig_Horizon.xml")), before);
    EXPECT_TRUE(QV_CaliConfig_Bidirection_DotSizeMode_Set(EDotSizeMode::_3_Big));
    EXPECT_EQ(QV_CaliConfig_Bidirection_DotSizeMode_Get(), EDotSizeMode::_3_Big);
    EXPECT_THAT(ReadXml(SampleFile("CaliConfig_Horizon.xml")), HasSubstr("<Current>_3_Big</Current>"));

    EDotSizeMode modes[3] = {};
    // Goes in as the room in the buffer and comes back as the number of modes, so a caller that is
    // refused learns the size it needs. The buffer itself is left untouched.
    int count = 2;
    EXPECT_FALSE(QV_CaliConfig_Bidirection_DotSizeMode_SupportList_Get(modes, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(modes[0], EDotSizeMode::None);
    EXPECT_THAT(log.Take(), Failures(2));

    CSerialize_CaliConfig_Horizon empty;
    ASSERT_TRUE(empty.Deserialize());
    ASSERT_TRUE(Load(empty, "<Bidirection_DotSizeModeInfo><SupportList/></Bidirection_DotSizeModeInfo>"));
    // An empty list is a success with count 0, not an error, but then no mode is on offer and the
    // Set below is refused.
    EXPECT_TRUE(empty.Bidirection_DotSizeMode_SupportList_Get(modes, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(empty.Bidirection_DotSizeMode_Set(EDotSizeMode::_2_Middle));
}

TEST(HorizonSettings, TheSelectionCannotBeMadeEmpty) {
    ASSERT_TRUE(StartSamplePrinter());
    int ids[] = {5, 3};
    LogCapture log;
    EXPECT_FALSE(QV_CaliConfig_Horizon_SelectedUnitIdList_Set(ids, 0));
    EXPECT_FALSE(QV_CaliConfig_Horizon_SelectedUnitIdList_Set(nullptr, 2));
    EXPECT_THAT(log.Take(), Failures(2));
    // Both refused calls leave the ten units of the sample selected.
    EXPECT_EQ(QV_CaliConfig_Horizon().SelectedUnitIdList_Get().size(), 10U);
    EXPECT_TRUE(QV_CaliConfig_Horizon_SelectedUnitIdList_Set(ids, 2));
    // The selection itself may be given.
    std::vector<int> held = QV_CaliConfig_Horizon().SelectedUnitIdList_Get();
    EXPECT_TRUE(QV_CaliConfig_Horizon_SelectedUnitIdList_Set(
        const_cast<int*>(QV_CaliConfig_Horizon().SelectedUnitIdList_Get().data()), 2));
    EXPECT_EQ(QV_CaliConfig_Horizon().SelectedUnitIdList_Get(), held);
    // The units are written in the order given, 5 before 3, and not sorted.
    EXPECT_THAT(ReadXml(SampleFile("CaliConfig_Horizon.xml")),
                HasSubstr("<SelectedUnitIdArray><SubItem UnitId=\"5\"/><SubItem UnitId=\"3\"/></SelectedUnitIdArray>"));
}

TEST(HorizonSettings, ReadsTolerantly) {
    CSerialize_CaliConfig_Horizon settings;
    LogCapture log;
    ASSERT_TRUE(Load(settings,
                     "<x/><SelectedUnitIdArray><SubItem UnitId=\"4\" a=\"\" UnitId=\"6\"/><SubItem/><y/>"
                     "</SelectedUnitIdArray><CaliParam_Horizontal><SubType>Both</SubType><z/>"
                     "<XResolution>360</XResolution></CaliParam_Horizontal>"
                     "<Bidirection_DotSizeModeInfo><w/></Bidirection_DotSizeModeInfo>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name = x", "attribute name = a", "node name : y",
                                        "can not match the enum string : Both", "elementName =z", "node name : w"));
    // Each UnitId attribute adds a unit, so the element that repeats it gives both 4 and 6, and
    // the element without one adds nothing.
    EXPECT_THAT(settings.SelectedUnitIdList_Get(), ElementsAre(4, 6));
    EXPECT_EQ(settings.CaliParam_Horizontal_Get().XResolution, 360);
    // Sections that the text leaves out still have usable values, here an offset of 20 and one
    // column.
    EXPECT_EQ(settings.CaliBidirConfig_Image_Get().PositiveOffset, 20);
    EXPECT_EQ(settings.CaliHorizonConfig_BigImage_Get().ColumnCount, 1);
    EXPECT_FALSE(Load(settings, "<SelectedUnitIdArray><SubItem UnitId=\"four\"/></SelectedUnitIdArray>"));
}

TEST(HorizonSettings, ANewBaseColourReBasesTheHorizontalResults) {
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(QV_CaliConfig_Horizon_BaseDrawUnitId_Get(), 0);
    const std::string results = ReadFile(SampleFile("CaliInfo_Horizon.xml"));
    SCaliParam_Horizontal param{};
    ASSERT_TRUE(QV_CaliConfig_Horizon_Param_Get(param));
    param.SubType = ECaliHorizonSubType::Bidirection;
    ASSERT_TRUE(QV_CaliConfig_Horizon_Param_Set(param));
    EXPECT_THAT(ReadXml(SampleFile("CaliConfig_Horizon.xml")), HasSubstr("<SubType>Bidirection</SubType>"));
    // The base colour is unchanged, so saving the settings must not touch the results file.
    EXPECT_EQ(ReadFile(SampleFile("CaliInfo_Horizon.xml")), results);

    // Colour 1 of "Pattern_Layout" is first carried by unit 1, which the 360 dpi result has at 2 and -1.
    param.ColorIndexOfBase = 1;
    ASSERT_TRUE(QV_CaliConfig_Horizon_Param_Set(param));
    EXPECT_EQ(QV_CaliConfig_Horizon_BaseDrawUnitId_Get(), 1);
    SHorizonCaliInfo_Unit unit{1, 9, 9};
    ASSERT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId({2, 360, EWaveformMode::_01}, unit));
    // The unit's own 2 and -1 are subtracted from it, and unit 0 below goes from 0 and 0 to -2 and
    // 1.
    EXPECT_EQ(unit.Left2Right, 0);
    EXPECT_EQ(unit.Right2Left, 0);
    unit = {0, 9, 9};
    ASSERT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId({2, 360, EWaveformMode::_01}, unit));
    EXPECT_EQ(unit.Left2Right, -2);
    EXPECT_EQ(unit.Right2Left, 1);
    // This is a different entry from the one looked up above, which has -2 and 1 for unit 0, so
    // one change of base colour re-bases more than one entry.
    EXPECT_THAT(ReadXml(SampleFile("CaliInfo_Horizon.xml")),
                HasSubstr("<SubItem UnitId=\"0\" Left2Right=\"-4\" Right2Left=\"2\"/>"));

    // No unit of the head layout has colour 9: nothing is subtracted.
    param.ColorIndexOfBase = 9;
    ASSERT_TRUE(QV_CaliConfig_Horizon_Param_Set(param));
    // The parameters are stored even though no unit matches; the base unit is then -1 and the
    // results stay as the previous base left them.
    EXPECT_EQ(QV_CaliConfig_Horizon_BaseDrawUnitId_Get(), -1);
    ASSERT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId({2, 360, EWaveformMode::_01}, unit));
    EXPECT_EQ(unit.Left2Right, -2);
}

TEST(HorizonSettings, WithoutThePatternLayoutGroupThereIsNoBaseDrawUnit) {
    InstallSamplePrinter();
    const std::string groups = ReadFile(SampleFile("ColorGroupInfo.xml"));
    std::string renamed = groups;
    // 20 is the length of the replaced text, from the K of Key to the closing quote.
    renamed.replace(renamed.find("Key=\"Pattern_Layout\""), 20, "Key=\"Pattern_Other\"");
    WriteFile(SampleFile("ColorGroupInfo.xml"), renamed);
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    EXPECT_EQ(QV_CaliConfig_Horizon_BaseDrawUnitId_Get(), -1);
    EXPECT_THAT(log.Take(), ElementsAre("None color group key = Pattern_Layout"));
    // Without the group the nozzle count is 0 and a failure is logged as well, whereas the base
    // unit answers -1 and logs only the missing group.
    EXPECT_EQ(QV_CaliConfig_Step_HeadNozzleCount(), 0);
    EXPECT_THAT(log.Take(), ElementsAre("None color group key = Pattern_Layout", "failure"));
    EXPECT_EQ(QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max_Color(), -25);
}

}  // namespace
}  // namespace test
