/*
 * Checks the display settings: how loading parses them, repairs start addresses that do not match
 * the mode, and looks keys up in the key table. The mode governs the address list, with two
 * addresses for Normal_2, four for Normal_4 and none for None, and both loading and the mode
 * setter enforce this. A repair during loading is saved at once, so Deserialize can write the file
 * and can fail because a save fails. Most tests use an object of their own, while the mode test
 * uses the shared one.
 */
#include "quorvel/motion/quorvel_o_lcdconfig.h"
#include "support/test.h"

namespace test {
namespace {

TEST(LCDConfig, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_LCDConfig());
}

std::vector<int> AddressesOf(const CSerialize_LCDConfig& lcd) {
    const SBufferData<int>& addresses = lcd.StartAddressList_Get();
    return {addresses.begin(), addresses.end()};
}

TEST(LCDConfig, DefaultsAndAnAbsentFile) {
    CSerialize_LCDConfig lcd;
    ASSERT_TRUE(lcd.Deserialize());
    // Loading an absent file keeps the defaults and does not create the file.
    EXPECT_FALSE(fs::exists(FileOf(lcd)));
    EXPECT_EQ(lcd.LcdMode_Get(), ELcdMode::None);
    EXPECT_EQ(lcd.RowAddressCount_Get(), 8);
    EXPECT_EQ(lcd.LcdMaxRowCount_Get(), 0);
    // The default table has one pair, and a key outside it gives None.
    EXPECT_EQ(lcd.LcdKey_2LcdDataType(ELcdKey::Cut), ELCDDataType::GotoOrigin_X);
    EXPECT_EQ(lcd.LcdKey_2LcdDataType(ELcdKey::Enter), ELCDDataType::None);
    ASSERT_TRUE(lcd.Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<LcdMode>None</LcdMode><RowAddressCount>8</RowAddressCount>"
              "<StartAddress_Array/><LcdKey_vs_LcdDataType_Array>"
              "<SubItem LcdKey=\"Cut\" LcdDataType=\"GotoOrigin_X\"/>"
              "</LcdKey_vs_LcdDataType_Array>");
}

TEST(LCDConfig, LoadingRepairsAddressesThatDoNotFitTheMode) {
    struct Case {
        const char* body;
        ELcdMode mode;
        std::vector<int> addresses;
        // Whether loading is expected to save the repaired settings over the file.
        bool rewritten;
    };
    // Three addresses under Normal_2 come down to 80 and 90. Four under Normal_4 are kept as they
    // are, read as hexadecimal with or without 0x and in either letter case. Normal_3 turns into
    // None, which has to drop its address and save; with no address to drop, the mode still
    // becomes None but the file is left alone. Normal_4 without addresses is filled with 80, 90,
    // A0 and B0.
    const Case cases[] = {
        {"<LcdMode>Normal_2</LcdMode><StartAddress_Array><StartAddress>80</StartAddress>"
         "<StartAddress>90</StartAddress><StartAddress>A0</StartAddress></StartAddress_Array>",
         ELcdMode::Normal_2,
         {0x80, 0x90},
         true},
        {"<LcdMode>Normal_4</LcdMode><StartAddress_Array><StartAddress>1</StartAddress>"
         "<StartAddress>0x2f</StartAddress><StartAddress> 90 </StartAddress><StartAddress>Ab</StartAddress>"
         "</StartAddress_Array>",
         ELcdMode::Normal_4,
         {0x1, 0x2F, 0x90, 0xAB},
         false},
        {"<LcdMode>Normal_3</LcdMode><StartAddress_Array><StartAddress>80</StartAddress></StartAddress_Array>",
         ELcdMode::None,
         {},
         true},
        {"<StartAddress_Array><StartAddress>80</StartAddress></StartAddress_Array>", ELcdMode::None, {}, true},
        {"<LcdMode>Normal_4</LcdMode>", ELcdMode::Normal_4, {0x80, 0x90, 0xA0, 0xB0}, true},
        {"<LcdMode>Normal_3</LcdMode>", ELcdMode::None, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CSerialize_LCDConfig lcd;
        WriteXml(FileOf(lcd), c.body);
        // The bodies leave out elements that a save writes, such as RowAddressCount, so a rewrite
        // shows up as a changed text.
        const std::string before = ReadFile(FileOf(lcd));
        ASSERT_TRUE(lcd.Deserialize());
        EXPECT_EQ(lcd.LcdMode_Get(), c.mode);
        EXPECT_EQ(AddressesOf(lcd), c.addresses);
        EXPECT_EQ(ReadFile(FileOf(lcd)) != before, c.rewritten);
        if (c.rewritten) {
            CSerialize_LCDConfig reloaded;
            ASSERT_TRUE(reloaded.Deserialize());
            EXPECT_EQ(AddressesOf(reloaded), c.addresses);
        }
    }
}

TEST(LCDConfig, AFailedRepairFailsTheLoad) {
    ASSERT_TRUE(StartSamplePrinter());
    CSerialize_LCDConfig lcd;
    // Normal_2 without addresses forces a repair, and its blocked save makes the load fail.
    WriteXml(FileOf(lcd), "<LcdMode>Normal_2</LcdMode>");
    BlockSaves(lcd);
    LogCapture log;
    EXPECT_FALSE(lcd.Deserialize());
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure", "failure", CannotLoad()));
}

TEST(LCDConfig, Reading) {
    CSerialize_LCDConfig lcd;
    LogCapture log;
    ASSERT_TRUE(Load(lcd,
                     "<a/><RowAddressCount> 16</RowAddressCount><StartAddress_Array><b/></StartAddress_Array>"
                     "<LcdKey_vs_LcdDataType_Array><c/>"
                     "<SubItem LcdKey=\"Menu\" LcdDataType=\"ColorBar\" d=\"\"/>"
                     "<SubItem LcdKey=\"Menu\" LcdDataType=\"HeadProtect\"/>"
                     "<SubItem LcdKey=\"Base\"/><SubItem LcdKey=\"Pause\" LcdDataType=\"Stop\"/>"
                     "</LcdKey_vs_LcdDataType_Array>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name = a", "elementName =b", "element name = c", "element name = d",
                                        "can not match the enum string : Stop"));
    // The row count is decimal and may have a leading space; 0x8 is refused below.
    EXPECT_EQ(lcd.RowAddressCount_Get(), 16);
    // The first of two Menu entries wins. Cut gives None because the loaded table replaces the
    // default one.
    EXPECT_EQ(lcd.LcdKey_2LcdDataType(ELcdKey::Menu), ELCDDataType::ColorBar);
    EXPECT_EQ(lcd.LcdKey_2LcdDataType(ELcdKey::Base), ELCDDataType::None);
    EXPECT_EQ(lcd.LcdKey_2LcdDataType(ELcdKey::Cut), ELCDDataType::None);

    for (const char* body : {"<RowAddressCount>8x</RowAddressCount>", "<RowAddressCount>0x8</RowAddressCount>",
                             "<StartAddress_Array><StartAddress>8g</StartAddress></StartAddress_Array>",
                             "<StartAddress_Array><StartAddress/></StartAddress_Array>"}) {
        EXPECT_FALSE(Load(lcd, body)) << body;
    }
}

TEST(LCDConfig, SettingTheMode) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(QV_LCDConfig_LcdMode_Set(ELcdMode::Normal_2));
    EXPECT_EQ(QV_LCDConfig_LcdMode_Get(), ELcdMode::Normal_2);
    EXPECT_EQ(QV_LCDConfig()->LcdMaxRowCount_Get(), 2);
    EXPECT_THAT(ReadXml(SampleFile("LCDConfig.xml")),
                HasSubstr("<LcdMode>Normal_2</LcdMode><RowAddressCount>16</RowAddressCount><StartAddress_Array>"
                          "<StartAddress>80</StartAddress><StartAddress>90</StartAddress></StartAddress_Array>"));
    ASSERT_TRUE(QV_LCDConfig_LcdMode_Set(ELcdMode::Normal_4));
    EXPECT_EQ(AddressesOf(*QV_LCDConfig()), (std::vector<int>{0x80, 0x90, 0xA0, 0xB0}));

    const std::string before = ReadFile(SampleFile("LCDConfig.xml"));
    LogCapture log;
    // Mode 3 is refused before anything changes, so the mode, the row count and the file keep the
    // Normal_4 state.
    EXPECT_FALSE(QV_LCDConfig_LcdMode_Set(ELcdMode{3}));
    EXPECT_EQ(log.Take(), Failures(1));
    EXPECT_EQ(QV_LCDConfig_LcdMode_Get(), ELcdMode::Normal_4);
    EXPECT_EQ(QV_LCDConfig()->LcdMaxRowCount_Get(), 4);
    EXPECT_EQ(ReadFile(SampleFile("LCDConfig.xml")), before);

    ASSERT_TRUE(QV_LCDConfig_LcdMode_Set(ELcdMode::None));
    EXPECT_THAT(ReadXml(SampleFile("LCDConfig.xml")), HasSubstr("<StartAddress_Array/>"));
}

}  // namespace
}  // namespace test
