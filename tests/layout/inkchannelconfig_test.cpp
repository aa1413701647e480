/*
 * Checks the ink channel configurations, each a named list of channels that give a head, a unit
 * index and a unit id. The shared object behind the QV_InkChannelConfig functions reads its file
 * once, at the first call, so those tests start the sample printer and change the file before
 * asking anything. The remaining tests load an object of their own and look at parsing, counting
 * and writing.
 */
#include <string>

#include "quorvel/layout/quorvel_o_inkchannelconfig.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

// Asks for the length first and then lets the second call fill a string of exactly that size.
// Lengths count wide characters without a terminator.
std::wstring Name(int configIndex) {
    int length = 0;
    EXPECT_TRUE(QV_InkChannelConfig_ConfigName_Get(configIndex, nullptr, length));
    std::wstring name(static_cast<std::size_t>(length), L'\0');
    EXPECT_TRUE(QV_InkChannelConfig_ConfigName_Get(configIndex, name.data(), length));
    return name;
}

TEST(InkChannelConfig, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_InkChannelConfig());
}

TEST(InkChannelConfig, IsLoadedOnceAtTheFirstCall) {
    ASSERT_TRUE(StartSamplePrinter());
    // The file has to be moved before the first query. Starting the printer must not load it
    // either, as the sample's two configurations would then be counted below.
    fs::rename(SampleFile("InkChannelConfig.xml"), "moved.xml");
    LogCapture log;
    EXPECT_EQ(QV_InkChannelConfig_ConfigCount_Get(), 0);
    fs::rename("moved.xml", SampleFile("InkChannelConfig.xml"));
    // The file is back in place, but the first attempt is not repeated and the count stays 0. A
    // missing file is not logged.
    EXPECT_EQ(QV_InkChannelConfig_ConfigCount_Get(), 0);
    EXPECT_EQ(QV_InkChannelConfig(), QV_InkChannelConfig());
    EXPECT_THAT(log.Take(), IsEmpty());

    LogCapture more;
    EXPECT_EQ(QV_InkChannelConfig_HeadCount_Get(0), 0);
    EXPECT_EQ(QV_InkChannelConfig_UnitCount_Get(0, 0), 0);
    SInkChannelInfo info{};
    EXPECT_FALSE(QV_InkChannelConfig_InkChannelInfo_Get(0, 0, 0, info));
    int length = 3;
    EXPECT_FALSE(QV_InkChannelConfig_ConfigName_Get(0, nullptr, length));
    EXPECT_EQ(length, 3);
    // With no configuration loaded, each of the four queries logs one failure, and length keeps
    // its 3.
    EXPECT_EQ(more.Take(), Failures(4));
}

// The unit id x breaks off the load in the second configuration. The first one stays usable, and
// later calls neither load nor log again.
TEST(InkChannelConfig, AFailedFirstLoadIsReportedOnceAndKept) {
    ASSERT_TRUE(StartSamplePrinter());
    WriteXml(SampleFile("InkChannelConfig.xml"),
             "<InkChannelConfigArray_Array><InkChannelConfig DisplayName='A'><SubItem UnitId='1'/></InkChannelConfig>"
             "<InkChannelConfig><SubItem UnitId='x'/></InkChannelConfig></InkChannelConfigArray_Array>");
    LogCapture log;
    EXPECT_EQ(QV_InkChannelConfig_ConfigCount_Get(), 1);
    EXPECT_THAT(log.Take(), Contains("failure"));
    EXPECT_EQ(QV_InkChannelConfig_ConfigCount_Get(), 1);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(InkChannelConfig, AnswersForTheSample) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_EQ(QV_InkChannelConfig_ConfigCount_Get(), 2);
    EXPECT_EQ(Name(1), L"Colour heads");
    EXPECT_EQ(QV_InkChannelConfig_HeadCount_Get(0), 6);
    EXPECT_EQ(QV_InkChannelConfig_HeadCount_Get(1), 4);
    EXPECT_EQ(QV_InkChannelConfig_UnitCount_Get(1, 3), 2);
    SInkChannelInfo info{};
    ASSERT_TRUE(QV_InkChannelConfig_InkChannelInfo_Get(1, 2, 1, info));
    EXPECT_EQ(info.UnitId, 7);
}

// Unknown names are logged and skipped, and the display name is trimmed to Wide.
TEST(InkChannelConfig, ReadsTolerantlyAndCountsByHead) {
    CSerialize_InkChannelConfig config;
    LogCapture log;
    ASSERT_TRUE(Load(config,
                     "<Channels/><InkChannelConfigArray_Array><x/>"
                     "<InkChannelConfig DisplayName=' Wide \t' Colour='K'><y/>"
                     "<SubItem HeadIndex='1' UnitIndex='0' UnitId='4' Side='1'/>"
                     "<SubItem HeadIndex='1' UnitIndex='0' UnitId='5'/>"
                     "<SubItem HeadIndex='0' UnitIndex='1' UnitId='6'/><SubItem HeadIndex='0'/>"
                     "<SubItem HeadIndex='2'/></InkChannelConfig>"
                     "<InkChannelConfig DisplayName='Head one'><SubItem HeadIndex='1'/></InkChannelConfig>"
                     "</InkChannelConfigArray_Array>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name : Channels", "node name : x", "attr name = Colour", "node name = y",
                                        "attribute name = Side"));
    ASSERT_EQ(config.ConfigCount_Get(), 2);
    wchar_t name[4] = {};
    int length = 4;
    ASSERT_TRUE(config.ConfigName_Get(0, name, length));
    EXPECT_EQ(std::wstring(name, 4), L"Wide");
    // The head count is the number of channels divided by those on head 0, in whole numbers: 5 / 2
    // = 2, although heads 0, 1 and 2 occur.
    EXPECT_EQ(config.HeadCount_Get(0), 2);  // five channels, two of them on head 0
    // Units are counted by entries and not by the largest index, so two channels with unit index 0
    // count as 2. A lookup finds the first of them, unit 4.
    EXPECT_EQ(config.UnitCount_Get(0, 1), 2);
    EXPECT_EQ(config.InkChannelInfo_Get(0, 1, 0).UnitId, 4);
    EXPECT_EQ(config.UnitCount_Get(1, 1), 1);

    // The only channel lies on head 1. With none on head 0 there is nothing to divide by, and the
    // count is 0.
    EXPECT_EQ(config.HeadCount_Get(1), 0);
    length = 3;
    EXPECT_FALSE(config.ConfigName_Get(0, name, length));
    EXPECT_EQ(length, 4);
    // Head 1 has two channels but none with unit index 1, so a count is no promise that each index
    // below it exists. A bad configuration index, by contrast, throws out_of_range.
    EXPECT_THROW(config.InkChannelInfo_Get(0, 1, 1), int);
    EXPECT_THROW(config.HeadCount_Get(2), std::out_of_range);
    EXPECT_EQ(log.Take(), Failures(3));
}

// Writing puts the trimmed name, a fixed attribute order and the default unit index 0 in the file.
// A configuration without a name or channels is kept, as dropping it would shift the indices of
// those after it.
TEST(InkChannelConfig, WritesWhatItRead) {
    CSerialize_InkChannelConfig config;
    ASSERT_TRUE(Load(config,
                     "<InkChannelConfigArray_Array><InkChannelConfig DisplayName=' A '>"
                     "<SubItem UnitId='3' HeadIndex='1'/></InkChannelConfig><InkChannelConfig/>"
                     "</InkChannelConfigArray_Array>"));
    ASSERT_TRUE(config.Serialize());
    EXPECT_EQ(ReadXml(FileOf(config)),
              "<InkChannelConfigArray_Array><InkChannelConfig DisplayName=\"A\">"
              "<SubItem HeadIndex=\"1\" UnitIndex=\"0\" UnitId=\"3\"/></InkChannelConfig>"
              "<InkChannelConfig DisplayName=\"\"/></InkChannelConfigArray_Array>");
}

}  // namespace
}  // namespace test
