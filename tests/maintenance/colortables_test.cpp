/*
 * Checks two tables that map a colour code to a device number and a display name, one for purging
 * and one for spitting. Their XML has the same shape, so SpitModes derives its text from that of
 * the other table. The tables differ in what they log: a purge lookup that finds nothing is
 * silent, a spit lookup records a failure. The first tests load texts into objects of their own,
 * while later ones use the shared objects behind the QV_ functions and the sample's files.
 */
#include <array>
#include <string>

#include "quorvel/maintenance/serialize_purgeink.h"
#include "quorvel/maintenance/serialize_spitmodeinfo.h"
#include "support/test.h"

namespace test {
namespace {

// Three records: K with 4, K again with -3, and one with a name but neither code nor index. The
// odd elements check that unknown ones are skipped, both between records and inside one.
constexpr const char* kTwoBlacks =
    "<PurgeInfo_Array><SubItem><ColorCode>K</ColorCode><ControlDeviceIndex>4</ControlDeviceIndex>"
    "<DisplayName>Black</DisplayName></SubItem><odd/>"
    "<SubItem><ColorCode>K</ColorCode><ControlDeviceIndex>-3</ControlDeviceIndex><z/></SubItem>"
    "<SubItem><DisplayName> Spare </DisplayName></SubItem></PurgeInfo_Array>";

std::string SpitModes() {
    std::string body = kTwoBlacks;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"PurgeInfo_Array", "SpitModeInfo_Array"},
                                   {"ControlDeviceIndex", "SpitModeIndex"}}) {
        // Goes on behind the inserted text, so each place is replaced once, the opening and the
        // closing tags alike.
        for (std::size_t at = body.find(from); at != std::string::npos; at = body.find(from, at + to.size())) {
            body.replace(at, from.size(), to);
        }
    }
    return body;
}

TEST(ColorTables, ReproduceTheSample) {
    ExpectReproducesSample(CSerialize_PurgeInk());
    ExpectReproducesSample(CSerialize_SpitModeInfo());
}

TEST(ColorTables, PurgeInkTakesTheFirstMatchQuietly) {
    CSerialize_PurgeInk purge;
    LogCapture log;
    ASSERT_TRUE(Load(purge, std::string("<x/>") + kTwoBlacks));
    EXPECT_THAT(log.Take(), ElementsAre("node name = x", "node name : odd", "elementName =z"));
    // Two records have the code K, and the first one answers.
    EXPECT_EQ(purge.ControlDeviceIndex_Get(EColorCode::K), 4);
    // -1 stands for a colour without a record. A stored index may be negative too: -3 below is
    // found like any other.
    EXPECT_EQ(purge.ControlDeviceIndex_Get(EColorCode::Y), -1);
    EXPECT_EQ(purge.ColorCode_Get(-3), EColorCode::K);
    EXPECT_EQ(purge.ColorCode_Get(7), EColorCode::None);
    EXPECT_EQ(purge.ColorCode_Get(0), EColorCode::None);
    // The record without a code counts as None and can be looked up by it. The blanks around its
    // name are kept.
    EXPECT_EQ(purge.DisplayName_Get(EColorCode::None), " Spare ");
    EXPECT_THAT(log.Take(), IsEmpty());

    std::array<EColorCode, 3> colors{};
    int count = 2;
    EXPECT_FALSE(purge.ColorCodeList_Get(colors.data(), count));
    EXPECT_EQ(log.Take(), Failures(1));
    // A list that does not fit leaves the count at 2, so the size needed has to be asked for with
    // a null pointer.
    EXPECT_EQ(count, 2);
    count = 3;
    EXPECT_TRUE(purge.ColorCodeList_Get(colors.data(), count));
    // One entry for each record in table order, with the repeated K and the None included.
    EXPECT_THAT(colors, ElementsAre(EColorCode::K, EColorCode::K, EColorCode::None));
}

TEST(ColorTables, SpitModesLogWhatTheyCannotAnswer) {
    CSerialize_SpitModeInfo spit;
    ASSERT_TRUE(Load(spit, SpitModes()));
    LogCapture log;
    EXPECT_EQ(spit.SpitModeIndex_Get(EColorCode::K), 4);
    EXPECT_EQ(spit.ColorCode_Get(4), EColorCode::K);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(spit.SpitModeIndex_Get(EColorCode::Y), -1);
    EXPECT_EQ(spit.ColorCode_Get(0), EColorCode::None);
    EXPECT_EQ(spit.ColorCode_Get(9), EColorCode::None);
    EXPECT_EQ(spit.DisplayName_Get(EColorCode::Y), "");
    EXPECT_EQ(log.Take(), Failures(4));
    ASSERT_TRUE(Load(spit,
                     "<SpitModeInfo_Array><SubItem><ColorCode>W</ColorCode><SpitModeIndex>-3</SpitModeIndex>"
                     "</SubItem></SpitModeInfo_Array>"));
    EXPECT_EQ(QV_SpitModeInfo_SpitModeIndex_Get(EColorCode::None), -1);
    // The stored -3 is returned as it is, yet it is logged like a colour that was not found.
    EXPECT_EQ(spit.SpitModeIndex_Get(EColorCode::W), -3);
    EXPECT_EQ(log.Take(), Failures(2));
}

TEST(ColorTables, UpdatesWriteTheFirstRecord) {
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_TRUE(QV_PurgeInk_PurgeInfo_Update(EColorCode::W, 9));
    // The update saves at once; the two getters below show that memory has the new value too.
    EXPECT_THAT(ReadXml(SampleFile("PurgeInk.xml")), HasSubstr("<ColorCode>W</ColorCode><ControlDeviceIndex>9<"));
    EXPECT_EQ(QV_PurgeInk_ControlDeviceIndex_Get(EColorCode::W), 9);
    EXPECT_EQ(QV_PurgeInk_ColorCode_Get(9), EColorCode::W);
    EXPECT_TRUE(QV_SpitModeInfo_SpitModeInfo_Update(EColorCode::C, 7));
    EXPECT_EQ(QV_SpitModeInfo_ColorCode_Get(7), EColorCode::C);

    // Lc has no record in the sample. An update changes records but adds none, so the file must
    // stay the same to the byte.
    const std::string before = ReadFile(SampleFile("SpitModeInfo.xml"));
    LogCapture log;
    EXPECT_FALSE(QV_SpitModeInfo_SpitModeInfo_Update(EColorCode::Lc, 1));
    EXPECT_FALSE(QV_PurgeInk_PurgeInfo_Update(EColorCode::Lc, 1));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_EQ(ReadFile(SampleFile("SpitModeInfo.xml")), before);

    // With a null pointer the call succeeds whatever the count is and gives the number of records.
    int count = 0;
    EXPECT_TRUE(QV_SpitModeInfo_ColorCodeList_Get(nullptr, count));
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(QV_PurgeInk_ColorCodeList_Get(nullptr, count));
    EXPECT_EQ(count, 5);
}

TEST(ColorTables, DisplayNamesAreCopiedOut) {
    ASSERT_TRUE(StartSamplePrinter());
    int length = 0;
    EXPECT_TRUE(QV_PurgeInk_DisplayName_Get(EColorCode::M, nullptr, length));
    EXPECT_EQ(length, 7);
    std::string name(8, '#');
    // One character short of "Magenta". The call fails without a record but sets the length to 7,
    // which the next call uses.
    length = 6;
    LogCapture log;
    EXPECT_FALSE(QV_PurgeInk_DisplayName_Get(EColorCode::M, name.data(), length));
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(length, 7);
    EXPECT_TRUE(QV_SpitModeInfo_DisplayName_Get(EColorCode::M, name.data(), length));
    // Exactly seven characters are written and no terminator, so the eighth still holds its "#".
    EXPECT_EQ(name, "Magenta#");
    // A colour without a record counts as an empty name: the call succeeds with length 0 and
    // leaves just the log to tell the difference.
    EXPECT_TRUE(QV_SpitModeInfo_DisplayName_Get(EColorCode::Lm, name.data(), length));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(log.Take(), Failures(1));
}

TEST(ColorTables, WithoutAFileTheyAreEmpty) {
    CSerialize_PurgeInk purge;
    // The sample printer is not started here, so there is no file to read; this still succeeds,
    // and saving gives an empty array.
    ASSERT_TRUE(purge.Deserialize());
    ASSERT_TRUE(purge.Serialize("purge.xml"));
    EXPECT_EQ(ReadXml("purge.xml"), "<PurgeInfo_Array/>");
    int count = 3;
    EXPECT_TRUE(QV_SpitModeInfo_ColorCodeList_Get(nullptr, count));
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace test
