/*
 * Covers the BNConfig settings: defaults without a file, the names used in the XML, and the two
 * texts that callers fetch into their own buffers. The text getters take the capacity in length
 * and return the needed length there, also when they fail, so a caller can ask with a null buffer
 * first. The company name is stored once per language, and the language set at the time of the
 * call decides which text is returned.
 */
#include "ombrix/language.h"
#include "quorvel/job/quorvel_o_bnconfig.h"
#include "support/test.h"

namespace test {
namespace {

TEST(BNConfig, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_BNConfig());
}

TEST(BNConfig, WithoutAFileHoldsTheDefaults) {
    int length = 0;
    ASSERT_TRUE(QV_BNConfig_HotFolderPath_Get(nullptr, length));
    // AssemblyData has 12 characters, the backslash 1 and HotFolder 9, which makes 22 without a
    // terminator. The string below can therefore be exactly that long.
    ASSERT_EQ(length, 22);
    std::string path(22, '\0');
    ASSERT_TRUE(QV_BNConfig_HotFolderPath_Get(path.data(), length));
    EXPECT_EQ(path, "AssemblyData\\HotFolder");

    const bool on[] = {QV_BNConfig_XGotoOrigion_WhenEndPrint_Get(), QV_BNConfig_ShowUI_StepCorrection_Get(),
                       QV_BNConfig_ShowUI_BidirCorrection_Get()};
    const bool off[] = {QV_BNConfig_Show_InkMultiple_Of_AllInk_Get(),
                        QV_BNConfig_IsOnePass_Get(),
                        QV_BNConfig_StepJobLastWhite_Get(),
                        QV_BNConfig_MediaTypeOnImportantSetting_Get(),
                        QV_BNConfig_ShowSpecialAxis_Get(),
                        QV_BNConfig_DeleteFileAfterPrint_Get()};
    EXPECT_THAT(on, testing::Each(true));
    EXPECT_THAT(off, testing::Each(false));
    EXPECT_EQ(QV_BNConfig()->HeadPrintMode_Get(), EHeadPrintMode::Scanning);
    EXPECT_EQ(QV_BNConfig()->LineGeneratorCount_Of_DataMap_Get(), 6);

    CSerialize_BNConfig absent;
    // A file that is not there counts as a successful load, and loading does not create it.
    EXPECT_TRUE(absent.Deserialize());
    EXPECT_FALSE(fs::exists(FileOf(absent)));
}

TEST(BNConfig, ASetterWritesEveryElement) {
    // No sample printer is installed in this test, so the folder for the save is made here.
    fs::create_directories(FileOf(*QV_BNConfig()).parent_path());
    ASSERT_TRUE(QV_BNConfig_DeleteFileAfterPrint_Set(true));
    // One setter writes all elements, not just its own. Two spellings are easy to break:
    // xGotoOrigion_WhenEndPrint begins with a small letter, unlike its functions, and the
    // temperature mode is written with its type name in front.
    EXPECT_EQ(ReadXml(FileOf(*QV_BNConfig())),
              "<OEMCompanyName/><HotFolderPath>AssemblyData\\HotFolder</HotFolderPath>"
              "<HeadPrintMode>Scanning</HeadPrintMode>"
              "<TemperatureConvertMode>ETemperatureConvertMode_None</TemperatureConvertMode>"
              "<LineGeneratorCount_Of_DataMap>6</LineGeneratorCount_Of_DataMap>"
              "<xGotoOrigion_WhenEndPrint>true</xGotoOrigion_WhenEndPrint><UsePrintDataCache>false</UsePrintDataCache>"
              "<Show_InkMultiple_Of_AllInk>false</Show_InkMultiple_Of_AllInk><IsOnePass>false</IsOnePass>"
              "<ShowUI_StepCorrection>true</ShowUI_StepCorrection><ShowUI_BidirCorrection>true</ShowUI_BidirCorrection>"
              "<ShowLogoImage>true</ShowLogoImage><StepJobLastWhite>false</StepJobLastWhite>"
              "<MediaTypeOnImportantSetting>false</MediaTypeOnImportantSetting>"
              "<EnableNegativeDirBand>false</EnableNegativeDirBand><ShowSpecialAxis>false</ShowSpecialAxis>"
              "<DeleteFileAfterPrint>true</DeleteFileAfterPrint>");
}

TEST(BNConfig, ReadsByExactNames) {
    CSerialize_BNConfig config;
    LogCapture log;
    // The capital X makes the first element unknown, so the setting stays true. None is not the
    // written form of the temperature mode; it is logged, but the load succeeds.
    ASSERT_TRUE(
        Load(config,
             "<XGotoOrigion_WhenEndPrint>false</XGotoOrigion_WhenEndPrint><HeadPrintMode>OnePass</HeadPrintMode>"
             "<TemperatureConvertMode>None</TemperatureConvertMode>"));
    EXPECT_THAT(log.Take(),
                ElementsAre("node name = XGotoOrigion_WhenEndPrint", "can not match the enum string : None"));
    EXPECT_TRUE(config.XGotoOrigion_WhenEndPrint_Get());
    EXPECT_EQ(config.HeadPrintMode_Get(), EHeadPrintMode::OnePass);

    // A number is stricter than an enum: text that cannot be converted fails the load.
    EXPECT_FALSE(Load(config, "<LineGeneratorCount_Of_DataMap>six</LineGeneratorCount_Of_DataMap>"));
}

TEST(BNConfig, SetsTheHotFolderUpToItsEnd) {
    ASSERT_TRUE(StartSamplePrinter());
    // The 3 does not cut the text: all 11 characters are stored, up to the terminator. The text
    // passed in must therefore end with one.
    ASSERT_TRUE(QV_BNConfig_HotFolderPath_Set("D:\\Jobs\\Hot", 3));
    std::string path;
    QV_BNConfig()->HotFolderPath_Get(path);
    EXPECT_EQ(path, "D:\\Jobs\\Hot");
    char buffer[4];
    int length = 4;
    LogCapture log;
    // Four characters cannot hold the path, so the call fails and length reports the 11 that are
    // needed.
    EXPECT_FALSE(QV_BNConfig_HotFolderPath_Get(buffer, length));
    EXPECT_EQ(length, 11);
    EXPECT_FALSE(QV_BNConfig_HotFolderPath_Set(nullptr, 0));
    EXPECT_EQ(log.Take(), Failures(2));
}

TEST(BNConfig, TheCompanyNameFollowsTheLanguage) {
    ASSERT_TRUE(StartSamplePrinter());
    // The two bytes at the end of the German text are one character in UTF-8.
    ASSERT_TRUE(Load(*QV_BNConfig(),
                     "<OEMCompanyName><Text Language='English'>Acme</Text>"
                     "<Text Language='German'>Acme GmbH \xC3\xA4</Text></OEMCompanyName>"));
    wchar_t name[16];
    int length = 0;
    ASSERT_TRUE(QV_BNConfig_OemCompanyName_Get(nullptr, length));
    // The English text, Acme, is chosen until the language is changed below.
    EXPECT_EQ(length, 4);
    ASSERT_TRUE(OX_NoneImportProperty()->LanguageType_Set(ELanguageType::German));
    length = 16;
    ASSERT_TRUE(QV_BNConfig_OemCompanyName_Get(name, length));
    // The length counts wide characters, not bytes: the German name has 11 of them but takes 12
    // bytes in the file. It also bounds the string here, so no terminator is relied on.
    EXPECT_EQ(std::wstring(name, length), L"Acme GmbH \u00E4");
    length = 3;
    LogCapture log;
    EXPECT_FALSE(QV_BNConfig_OemCompanyName_Get(name, length));
    EXPECT_EQ(length, 11);
    EXPECT_EQ(log.Take(), Failures(1));
}

}  // namespace
}  // namespace test
