/*
 * Covers the basic config from its defaults through loading to saving. Some tests load XML into a
 * local object, others go through the flat setters, which change the shared instance and write its
 * whole file at once. Together they fix three rules: a load keeps what it read before it failed, a
 * failed save keeps the new value in memory, and a number that could not be loaded again is not
 * written.
 */
#include <limits>

#include "quorvel/job/quorvel_o_basicconfig.h"
#include "support/test.h"

namespace test {
namespace {

TEST(BasicConfig, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_BasicConfig());
}

TEST(BasicConfig, Defaults) {
    // A new object already carries a time stamp: eight digits, a character that is no digit at
    // index 8, and six more. It differs from run to run, so it is read here and spliced into the
    // expected text.
    const std::string stamp = QV_BasicConfig()->PreviousTime_IsoString_Get();
    ASSERT_EQ(stamp.size(), 15U);
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), 8U);
    ASSERT_TRUE(QV_BasicConfig()->Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<BasicCommonParam><JumpWhite_X>true</JumpWhite_X><JumpWhite_Y>true</JumpWhite_Y></BasicCommonParam>"
              "<OriginParam_Y><Exist>false</Exist><PositionBeforePrint>None</PositionBeforePrint>"
              "<YOrigin_mm>0</YOrigin_mm><YOffset_mm>0</YOffset_mm>"
              "<PositionAfterPrint>Space_Without_Backward</PositionAfterPrint><JobSpace_mm>0</JobSpace_mm>"
              "</OriginParam_Y><PreviousTime_IsoString>" +
                  stamp +
                  "</PreviousTime_IsoString>"
                  "<PrintSpeedMode>Low</PrintSpeedMode><XOrigin_mm>350</XOrigin_mm><XOffset_mm>0</XOffset_mm>"
                  "<EScanMode_X>Bidirection</EScanMode_X><SimulatePrint_Step>0</SimulatePrint_Step>"
                  "<AddJobHeight_Head_mm>0</AddJobHeight_Head_mm><AddJobHeight_Tail_mm>0</AddJobHeight_Tail_mm>"
                  "<EnableUV>false</EnableUV><UseRipFileSetting>false</UseRipFileSetting>");
}

TEST(BasicConfig, EachSetterWritesItsOwnElementAtOnce) {
    ASSERT_TRUE(StartSamplePrinter());
    // Compares memory and file separately, since a setter could update one without the other. The
    // expected pieces end with the bracket after the value, so that 3 does not also match 30.
    const auto check = [](auto set, auto get, auto value, const char* written) {
        EXPECT_TRUE(set(value));
        EXPECT_EQ(get(), value);
        EXPECT_THAT(ReadXml(SampleFile("GlobalBasicConfig.xml")), HasSubstr(written));
    };
    check(QV_BasicConfig_PrintSpeedMode_Set, QV_BasicConfig_PrintSpeedMode_Get, EPrintSpeedMode::High,
          "<PrintSpeedMode>High<");
    // 0.1 has no exact binary form, so this also shows that the short text is written and not a
    // longer expansion of the float.
    check(QV_BasicConfig_XOrigin_mm_Set, QV_BasicConfig_XOrigin_mm_Get, 0.1F, "<XOrigin_mm>0.1<");
    check(QV_BasicConfig_XOffset_mm_Set, QV_BasicConfig_XOffset_mm_Get, -2.0F, "<XOffset_mm>-2<");
    // Function and element differ in name here: XScanMode is stored as EScanMode_X.
    check(QV_BasicConfig_XScanMode_Set, QV_BasicConfig_XScanMode_Get, EScanMode_X::Right2Left,
          "<EScanMode_X>Right2Left<");
    check(QV_BasicConfig_SimulatePrint_Step_Set, QV_BasicConfig_SimulatePrint_Step_Get, 3, "<SimulatePrint_Step>3<");
    check(QV_BasicConfig_AddJobHeight_Head_mm_Set, QV_BasicConfig_AddJobHeight_Head_mm_Get, 4.0F,
          "<AddJobHeight_Head_mm>4<");
    check(QV_BasicConfig_AddJobHeight_Tail_mm_Set, QV_BasicConfig_AddJobHeight_Tail_mm_Get, 6.0F,
          "<AddJobHeight_Tail_mm>6<");
    check(QV_BasicConfig_EnableUV_Set, QV_BasicConfig_EnableUV_Get, false, "<EnableUV>false<");
    check(QV_BasicConfig_UseRipFileSetting_Set, QV_BasicConfig_UseRipFileSetting_Get, true, "<UseRipFileSetting>true<");

    // The setter takes the whole structure, so the current one is fetched first and only one
    // member changed. The expected text includes the end of the neighbouring element, which must
    // still hold the sample's value.
    SOriginParam_Y origin{};
    ASSERT_TRUE(QV_BasicConfig_OriginParam_Y_Get(origin));
    origin.JobSpace_mm = 7;
    ASSERT_TRUE(QV_BasicConfig_OriginParam_Y_Set(origin));
    EXPECT_THAT(ReadXml(SampleFile("GlobalBasicConfig.xml")), HasSubstr("Space</PositionAfterPrint><JobSpace_mm>7<"));
    ASSERT_TRUE(QV_BasicConfig_BasicCommonParam_Set({true, false}));
    EXPECT_THAT(ReadXml(SampleFile("GlobalBasicConfig.xml")), HasSubstr("true</JumpWhite_X><JumpWhite_Y>false<"));
}

TEST(BasicConfig, ReadsTolerantly) {
    CSerialize_BasicConfig config;
    LogCapture log;
    // Unknown elements are skipped at each level, with a log text that differs by level. Enum
    // names are matched with their case, so high is logged and becomes None without failing the
    // load. White space around the time stamp is dropped.
    ASSERT_TRUE(Load(config,
                     "<a/><OriginParam_Y><b/><Exist>1</Exist></OriginParam_Y><BasicCommonParam><c/></BasicCommonParam>"
                     "<PrintSpeedMode>high</PrintSpeedMode><PreviousTime_IsoString>\n T \n</PreviousTime_IsoString>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name = a", "elementName =b", "element name = c",
                                        "can not match the enum string : high"));
    EXPECT_TRUE(config.OriginParam_Y_Get().Exist);
    EXPECT_TRUE(config.OriginParam_Y_Get().PositionAfterPrint == EAxisPosition::Space_Without_Backward);
    EXPECT_EQ(config.PrintSpeedMode_Get(), EPrintSpeedMode::None);
    EXPECT_EQ(config.PreviousTime_IsoString_Get(), "T");
}

TEST(BasicConfig, AMalformedNumberFailsEachReaderInItsOwnName) {
    CSerialize_BasicConfig config;
    LogCapture log;
    // A failed load is not undone. YOrigin_mm comes before the bad number and keeps its 5, while
    // EnableUV comes after it and is not reached.
    EXPECT_FALSE(Load(
        config,
        "<OriginParam_Y><YOrigin_mm>5</YOrigin_mm><YOffset_mm>x</YOffset_mm></OriginParam_Y><EnableUV>1</EnableUV>"));
    EXPECT_TRUE(config.OriginParam_Y_Get().YOrigin_mm == 5);
    EXPECT_FALSE(config.EnableUV_Get());

    const std::vector<Record> records = log.TakeRecords();
    // The bad number leaves two records in the converter, then one each in Read_OriginParam_Y,
    // Read_SubNode and the load itself, from the inside out.
    ASSERT_EQ(records.size(), 5U);
    EXPECT_EQ(records[0].message, "string : x");
    EXPECT_EQ(records[2].message, "failure");
    EXPECT_EQ(records[2].severity, 2);
    EXPECT_THAT(records[2].function, HasSubstr("CSerialize_BasicConfig::Read_OriginParam_Y("));
    EXPECT_THAT(records[2].file, HasSubstr("serialize_basicconfig"));
    EXPECT_THAT(records[3].function, HasSubstr("CSerialize_BasicConfig::Read_SubNode("));
    // Both readers log the same message, so the line must show which of them wrote it.
    EXPECT_NE(records[2].line, records[3].line);
    EXPECT_THAT(records[4].message, CannotLoad());
}

TEST(BasicConfig, ReadsEveryTextThatTheConverterTakesAsBefore) {
    // The written forms first, then those that only the stream converter reads, then those that it refuses.
    const struct {
        // The three texts go into one document in this order and cover the int, float and bool
        // conversions. White space or a plus sign in front is accepted; a space behind, a
        // hexadecimal prefix, nan and inf are refused.
        const char* step;
        const char* origin;
        const char* uv;
        // Covers the row as a whole: a single refused text makes the load fail.
        bool loads;
        int stepRead;
        float originRead;
        bool uvRead;
    } cases[] = {
        {"12", "0.5", "true", true, 12, 0.5F, true},      {"-7", "-1e-3", "false", true, -7, -1e-3F, false},
        {" 12", " 0.5", "TRUE", true, 12, 0.5F, true},    {"+12", "+.5", "1", true, 12, 0.5F, true},
        {"\n12", "5e-1", "False", true, 12, 0.5F, false}, {"12 ", "0.5", "true", false, 0, 0, false},
        {"12", "nan", "true", false, 12, 0, false},       {"12", "inf", "true", false, 12, 0, false},
        {"0x10", "0.5", "true", false, 0, 0, false},
    };
    for (const auto& c : cases) {
        CSerialize_BasicConfig config;
        LogCapture log;
        EXPECT_EQ(Load(config, std::string("<SimulatePrint_Step>") + c.step + "</SimulatePrint_Step><XOrigin_mm>" +
                                   c.origin + "</XOrigin_mm><EnableUV>" + c.uv + "</EnableUV>"),
                  c.loads)
            << c.step << " " << c.origin;
        if (c.loads) {
            EXPECT_EQ(config.SimulatePrint_Step_Get(), c.stepRead) << c.step;
            EXPECT_EQ(config.XOrigin_mm_Get(), c.originRead) << c.origin;
            EXPECT_EQ(config.EnableUV_Get(), c.uvRead) << c.uv;
            // The less usual forms must be read without any record, just like the written ones.
            EXPECT_THAT(log.Take(), IsEmpty());
        } else {
            const std::vector<Record> records = log.TakeRecords();
            ASSERT_FALSE(records.empty());
            // The first record has to come from the converter and quote the text, ahead of what
            // the readers above it add.
            EXPECT_THAT(records[0].message, StartsWith("string : "));
            EXPECT_THAT(records[0].function, HasSubstr("string_as_T("));
        }
    }
}

TEST(BasicConfig, AFailedSaveKeepsTheNewValueInMemory) {
    BlockSaves(*QV_BasicConfig());
    LogCapture log;
    EXPECT_FALSE(QV_BasicConfig_PrintSpeedMode_Set(EPrintSpeedMode::High));
    // The two setters report a failed save differently: this one adds two failures after the
    // save's own record, the one for EnableUV adds one.
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure", "failure"));
    EXPECT_FALSE(QV_BasicConfig_EnableUV_Set(true));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));

    AllowSaves(*QV_BasicConfig());
    // Saving any value writes the whole object, so the speed mode that could not be saved earlier
    // reaches the file along with this one.
    EXPECT_TRUE(QV_BasicConfig_SimulatePrint_Step_Set(1));
    EXPECT_THAT(ReadXml(FileOf(*QV_BasicConfig())), HasSubstr("<PrintSpeedMode>High<"));
}

TEST(BasicConfig, NeverWritesWhatItCouldNotLoad) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("GlobalBasicConfig.xml"));
    // The reader refuses nan and inf, so a file holding either would fail at the next load. The
    // setter fails instead and leaves the file byte for byte as it was.
    EXPECT_FALSE(QV_BasicConfig_XOrigin_mm_Set(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(QV_BasicConfig_XOrigin_mm_Set(-std::numeric_limits<float>::infinity()));
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.xml")), before);

    // A save covers the whole object, so a finite origin is set before another value is saved.
    EXPECT_TRUE(QV_BasicConfig_XOrigin_mm_Set(1));
    // 9 names no scan mode. Saving it succeeds, and the file can still be loaded, but the value
    // comes back as None.
    EXPECT_TRUE(QV_BasicConfig_XScanMode_Set(EScanMode_X{9}));
    EXPECT_TRUE(QV_BasicConfig()->Deserialize());
    EXPECT_EQ(QV_BasicConfig_XScanMode_Get(), EScanMode_X::None);
}

}  // namespace
}  // namespace test
