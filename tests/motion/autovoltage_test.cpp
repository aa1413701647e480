#include <vector>

#include "quorvel/motion/quorvel_o_autovoltage.h"
#include "support/test.h"

namespace test {
namespace {

TEST(AutoAdjustVoltageParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_AutoAdjustVoltageParam());
}

TEST(AutoAdjustVoltageParam, Defaults) {
    CSerialize_AutoAdjustVoltageParam param;
    EXPECT_FALSE(param.Enable_Get());
    EXPECT_EQ(param.AutoVoltageParam_Epson_Get().HeadId_Of_Temperature, 0);
    ASSERT_TRUE(param.Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<Enable>false</Enable><UseVoltageCurve>false</UseVoltageCurve>"
              "<MultipleCountOfVoltage>1</MultipleCountOfVoltage><LoopTime_Ready_ms>0</LoopTime_Ready_ms>"
              "<LoopTime_Printing_ms>0</LoopTime_Printing_ms><HeadBaseVoltage_Array/>"
              "<AutoVoltageParam_Epson><Enable>false</Enable><LoopTime_ms>5000</LoopTime_ms>"
              "<HeadId_Of_Temperature>0</HeadId_Of_Temperature><Temperature_vs_PulseWidth_Array/>"
              "</AutoVoltageParam_Epson>");
}

std::vector<SVoltage_VS_Offset> OffsetsOf(int headId) {
    int count = 0;
    if (!QV_AutoVoltage_HeadBaseVoltage_Get(headId, nullptr, count)) return {};
    std::vector<SVoltage_VS_Offset> offsets(static_cast<std::size_t>(count));
    if (!QV_AutoVoltage_HeadBaseVoltage_Get(headId, offsets.data(), count)) return {};
    return offsets;
}

TEST(AutoAdjustVoltageParam, EachHeadHasOneTable) {
    ASSERT_TRUE(Load(*QV_AutoVoltage(), ""));
    const SVoltage_VS_Offset first[] = {{20, 1}, {22, 2}};
    const SVoltage_VS_Offset second[] = {{21, 3}, {23, 4}, {25, 5}};
    ASSERT_TRUE(QV_AutoVoltage_HeadBaseVoltage_Set(3, first, 2));
    ASSERT_TRUE(QV_AutoVoltage_HeadBaseVoltage_Set(3, second, 3));
    ASSERT_TRUE(QV_AutoVoltage_HeadBaseVoltage_Set(5, first, 1));
    EXPECT_THAT(ReadXml(FileOf(*QV_AutoVoltage())),
                HasSubstr("<HeadBaseVoltage_Array><SubItem><HeadId>3</HeadId><Voltage_VS_Offset_Array>"
                          "<SubItem><BaseVoltage>21</BaseVoltage><Offset>3</Offset></SubItem>"
                          "<SubItem><BaseVoltage>23</BaseVoltage><Offset>4</Offset></SubItem>"
                          "<SubItem><BaseVoltage>25</BaseVoltage><Offset>5</Offset></SubItem>"
                          "</Voltage_VS_Offset_Array></SubItem>"
                          "<SubItem><HeadId>5</HeadId><Voltage_VS_Offset_Array>"
                          "<SubItem><BaseVoltage>20</BaseVoltage><Offset>1</Offset></SubItem>"
                          "</Voltage_VS_Offset_Array></SubItem></HeadBaseVoltage_Array>"));

    // A head's own offsets may be handed back in.
    const SBufferData<SHeadBaseVoltage>& heads = QV_AutoVoltage()->HeadBaseVoltageList_Get();
    ASSERT_TRUE(QV_AutoVoltage_HeadBaseVoltage_Set(5, heads.buffer[0].Voltage_VS_Offset_Array.buffer + 1, 2));
    ASSERT_EQ(OffsetsOf(5).size(), 2U);
    EXPECT_EQ(OffsetsOf(5)[1].Offset, 5);

    ASSERT_TRUE(QV_AutoVoltage()->HeadBaseVoltage_Set(3, nullptr, 0));
    EXPECT_TRUE(OffsetsOf(3).empty());
    EXPECT_EQ(heads.count, 2);
}

TEST(AutoAdjustVoltageParam, GettingAndRefusing) {
    ASSERT_TRUE(Load(*QV_AutoVoltage(),
                     "<HeadBaseVoltage_Array><SubItem><HeadId>1</HeadId><Voltage_VS_Offset_Array>"
                     "<SubItem/><SubItem/><SubItem/></Voltage_VS_Offset_Array></SubItem>"
                     "</HeadBaseVoltage_Array>"));
    const std::string before = ReadFile(FileOf(*QV_AutoVoltage()));
    LogCapture log;
    int count = 5;
    EXPECT_TRUE(QV_AutoVoltage_HeadBaseVoltage_Get(2, nullptr, count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(QV_AutoVoltage_HeadBaseVoltage_Get(1, nullptr, count));
    EXPECT_EQ(count, 3);
    SVoltage_VS_Offset two[2] = {};
    count = 2;
    EXPECT_FALSE(QV_AutoVoltage()->HeadBaseVoltage_Get(1, two, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(log.Take(), Failures(1));
    count = 2;
    EXPECT_FALSE(QV_AutoVoltage_HeadBaseVoltage_Get(1, two, count));
    EXPECT_EQ(log.Take(), Failures(2));

    EXPECT_FALSE(QV_AutoVoltage_HeadBaseVoltage_Set(1, two, 0));
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith(" voltageCount = 0 baseVoltage = ")));
    EXPECT_FALSE(QV_AutoVoltage_HeadBaseVoltage_Set(1, nullptr, 2));
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith(" voltageCount = 2 baseVoltage = ")));
    EXPECT_FALSE(QV_AutoVoltage()->HeadBaseVoltage_Set(1, nullptr, 2));
    EXPECT_EQ(log.Take(), Failures(1));
    EXPECT_EQ(OffsetsOf(1).size(), 3U);
    EXPECT_EQ(ReadFile(FileOf(*QV_AutoVoltage())), before);
}

TEST(AutoAdjustVoltageParam, ReadsEntriesFromZero) {
    CSerialize_AutoAdjustVoltageParam param;
    LogCapture log;
    ASSERT_TRUE(Load(param,
                     "<a/><Enable>true</Enable><MultipleCountOfVoltage>3</MultipleCountOfVoltage>"
                     "<HeadBaseVoltage_Array><b/><SubItem><c/><Voltage_VS_Offset_Array><d/>"
                     "<SubItem><BaseVoltage>20</BaseVoltage><Offset>1.5</Offset></SubItem>"
                     "<SubItem><BaseVoltage>22</BaseVoltage><e/></SubItem>"
                     "</Voltage_VS_Offset_Array></SubItem></HeadBaseVoltage_Array>"
                     "<AutoVoltageParam_Epson><f/><Enable>true</Enable><Temperature_vs_PulseWidth_Array>"
                     "<SubItem Temperature_Start=\"10\" Temperature_End=\"20\" PulseWidth=\"7\" g=\"\"/>"
                     "<SubItem><Temperature_Start>20</Temperature_Start><PulseWidth>8</PulseWidth></SubItem>"
                     "</Temperature_vs_PulseWidth_Array></AutoVoltageParam_Epson>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name : b", "node name = c", "node name : d", "node name = e",
                                        "node name = f", "node name = g"));
    EXPECT_TRUE(param.Enable_Get());
    EXPECT_EQ(param.MultipleCountOfVoltage_Get(), 3);
    const SBufferData<SHeadBaseVoltage>& heads = param.HeadBaseVoltageList_Get();
    ASSERT_EQ(heads.count, 1);
    EXPECT_EQ(heads.buffer[0].HeadId, 0);
    ASSERT_EQ(heads.buffer[0].Voltage_VS_Offset_Array.count, 2);
    EXPECT_EQ(heads.buffer[0].Voltage_VS_Offset_Array.buffer[1].BaseVoltage, 22);
    EXPECT_EQ(heads.buffer[0].Voltage_VS_Offset_Array.buffer[1].Offset, 0);

    const SAutoVoltageParam_Epson& epson = param.AutoVoltageParam_Epson_Get();
    EXPECT_TRUE(epson.Enable);
    EXPECT_EQ(epson.LoopTime_ms, 5000);
    ASSERT_EQ(epson.Temperature_vs_PulseWidth_Array.count, 2);
    EXPECT_EQ(epson.Temperature_vs_PulseWidth_Array.buffer[0].Temperature_End, 20);
    EXPECT_EQ(epson.Temperature_vs_PulseWidth_Array.buffer[0].PulseWidth, 7);
    EXPECT_EQ(epson.Temperature_vs_PulseWidth_Array.buffer[1].Temperature_End, 0);

    // The rows that the library writes read back the same, and a second load replaces the lists.
    ASSERT_TRUE(param.Serialize());
    ASSERT_TRUE(param.Deserialize());
    EXPECT_EQ(param.HeadBaseVoltageList_Get().count, 1);
    ASSERT_EQ(param.AutoVoltageParam_Epson_Get().Temperature_vs_PulseWidth_Array.count, 2);
    EXPECT_EQ(param.AutoVoltageParam_Epson_Get().Temperature_vs_PulseWidth_Array.buffer[1].PulseWidth, 8);
    EXPECT_THAT(ReadXml(FileOf(param)),
                HasSubstr("<SubItem><Temperature_Start>10</Temperature_Start><Temperature_End>20</Temperature_End>"
                          "<PulseWidth>7</PulseWidth></SubItem>"));
    EXPECT_THAT(log.Take(), IsEmpty());

    EXPECT_FALSE(Load(param, "<LoopTime_Ready_ms>1e3</LoopTime_Ready_ms>"));
}

TEST(AutoAdjustVoltageParam, TheCurveSwitch) {
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_FALSE(QV_AutoVoltage_UseVoltageCurve_Get());
    EXPECT_TRUE(QV_AutoVoltage_Enable_Get());
    ASSERT_TRUE(QV_AutoVoltage_UseVoltageCurve_Set(true));
    EXPECT_TRUE(QV_AutoVoltage_UseVoltageCurve_Get());
    EXPECT_THAT(ReadXml(SampleFile("AutoAdjustVoltageParam.xml")), HasSubstr("<UseVoltageCurve>true<"));
}

}  // namespace
}  // namespace test
