/*
 * Checks which functions put their names on the log records when a calibration call fails, and in
 * what order. The first test is a table: an entry holds a call and the records it must leave, and
 * one loop runs the calls under a fresh log capture and compares the outcome. The printer is
 * started once before that loop, so the cases share the loaded calibration objects and each has to
 * load or set what it depends on. The second test shows how much of a mechanical file is kept when
 * a malformed number stops the reading.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/calibration/calibration.h"
#include "support/test.h"

namespace test {
namespace {

/// A record by its text and the function that wrote it, as far as the name goes.
struct Written {
    std::string message;
    std::string function;
};

/// Every record but the converter's about a malformed text, which are not this area's.
std::vector<Written> RecordsOf(LogCapture& log) {
    std::vector<Written> written;
    for (const Record& record : log.TakeRecords()) {
        // The search is case-sensitive and looks at the path of the source file that logged. If
        // that path changed, the converter's records would come through and upset the count in the
        // cases with a malformed number.
        if (record.file.find("configcontentconvert") == std::string::npos)
            written.push_back({record.message, record.function});
    }
    return written;
}

// The message is matched by its start, because texts such as "can not load " go on with details.
// The function may stand anywhere in the recorded name. The expected names end in "(" so that
// "Read_CaliInfo_Horizon(" does not also accept "Read_CaliInfo_Horizon_Array(".
MATCHER_P2(WrittenBy, message, function, "") {
    return arg.message.starts_with(message) && arg.function.find(function) != std::string::npos;
}

struct Case {
    const char* what;
    std::function<void()> call;
    // The order counts: a record of an inner function stands before that of its caller.
    std::vector<std::pair<std::string, std::string>> records;  // message (or its start), function
};

TEST(CalibrationRecords, AreWrittenInTheNameOfTheFunctionThatFails) {
    // A failed ASSERT_TRUE leaves this lambda and not the test, so a case goes on to its own
    // expectations even if its text could not be loaded.
    const auto loadHorizon = [](const char* body) {
        ASSERT_TRUE(
            Load(QV_CaliInfo_Horizon(), std::string("<CaliInfo_Horizon_Array>") + body + "</CaliInfo_Horizon_Array>"));
    };
    // An entry of speed 0: every other speed's fallback would divide by it.
    const char* const kSpeedZero =
        "<CaliInfo_Horizon><HorizonCaliInfo_Key XResolution=\"720\" Speed=\"0\"/>"
        "<BidirCali_Left2Right>2</BidirCali_Left2Right></CaliInfo_Horizon>";
    // The text goes to the file and not into an object, because the getter reads the mechanical
    // file when it is called. No separate load is needed for the new content to count.
    const auto mechanical = [](const char* body) {
        WriteXml(SampleFile("CaliConfig_Mechanical.xml"), body);
        SHACH_Image image{};
        EXPECT_FALSE(QV_Mechanical_HACH_Image_Get(image));
    };
    // A new object for each call keeps values of an earlier case out of this one.
    const auto nozzleAbandon = [](const char* body) {
        CSerialize_CaliConfig_NozzleAbandon config;
        EXPECT_FALSE(Load(config, body));
    };
    // The failed load is recorded first, then the getter that asked for it. Just the class is
    // given for the load, so any member of that base class may have written the record.
    const auto malformedMechanical = [](const char* function) {
        return std::vector<std::pair<std::string, std::string>>{{"can not load ", "CRapidXmlSerialize_Base::"},
                                                                {"failure", function}};
    };

    const Case cases[] = {
        {"a bidirectional fallback that cannot be scaled",
         [&] {
             loadHorizon(kSpeedZero);
             // The getter has no other way to report the failure than this 0 and the record, since
             // 0 could also be a real value.
             EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get({3, 720, EWaveformMode::_01}), 0.0F);
         },
         {{"failure", "CCaliInfo_Horizon_Manager::BidirCali_Left2Right_Get("}}},
        {"an update that adds to that fallback",
         [&] {
             loadHorizon(kSpeedZero);
             // The update needs the old value before it can add 1, so it fails inside the getter.
             // It adds no record in its own name, which is why the expected list is the same as in
             // the case above.
             EXPECT_FALSE(QV_CaliInfo_Horizon_BiDir_Left2Right_Update({3, 720, EWaveformMode::_01}, 1));
         },
         {{"failure", "CCaliInfo_Horizon_Manager::BidirCali_Left2Right_Get("}}},
        {"a malformed bidirectional value",
         [&] {
             // The failure passes outwards through the nested readers, and each one adds a record:
             // the entry, the array, Deserialize, Read_SubNode and last the load. A reader that
             // returned false without logging would leave a gap here.
             EXPECT_FALSE(Load(QV_CaliInfo_Horizon(),
                               "<CaliInfo_Horizon_Array><CaliInfo_Horizon><BidirCali_Left2Right>x"
                               "</BidirCali_Left2Right></CaliInfo_Horizon></CaliInfo_Horizon_Array>"));
         },
         {{"failure", "CCaliInfo_Horizon_Manager::Read_CaliInfo_Horizon("},
          {"failure", "CCaliInfo_Horizon_Manager::Read_CaliInfo_Horizon_Array("},
          {"failure", "CCaliInfo_Horizon_Manager::Deserialize("},
          {"failure", "CSerialize_CaliInfo_Horizon::Read_SubNode("},
          {"can not load ", "CRapidXmlSerialize_Base::"}}},
        {"a line-location update for a unit that the layout lacks",
         [] {
             // Selecting unit -1 succeeds; it is the update that looks the unit up and fails.
             ASSERT_TRUE(QV_CaliConfig_LineLocation_UnitId_Calibration_Set(-1));
             EXPECT_FALSE(QV_CaliConfig_LineLocation_Update(2));
         },
         {{"unitId = -1", "UnitInfo_Get("}, {"failure", "QV_CaliConfig_LineLocation_Update("}}},
        {"a line-location update whose sum is not finite",
         [] {
             ASSERT_TRUE(QV_CaliConfig_LineLocation_UnitId_Calibration_Set(6));
             // Both numbers fit a double, but together they reach 2.7e308 in magnitude, beyond the
             // largest double of about 1.8e308. So this first update succeeds and the next one
             // fails, recorded by the inner update and then by its caller.
             ASSERT_TRUE(QV_CaliInfo_Vertical()->YOffset_F2B_mm_Update(7, -1.7e308, false));
             EXPECT_FALSE(QV_CaliConfig_LineLocation_Update(1e308));
         },
         {{"failure", "CSerialize_CaliInfo_Vertical::YOffset_F2B_mm_Update("},
          {"failure", "QV_CaliConfig_LineLocation_Update("}}},
        {"a line-location update that cannot be saved",
         [] {
             ASSERT_TRUE(QV_CaliConfig_LineLocation_UnitId_Calibration_Set(6));
             BlockSaves(*QV_CaliInfo_Vertical());
             // An EXPECT and not an ASSERT, so that the line below still runs after a mismatch.
             // The vertical results are shared with the later cases and must not stay blocked.
             EXPECT_FALSE(QV_CaliConfig_LineLocation_Update(10));
             AllowSaves(*QV_CaliInfo_Vertical());
         },
         {{"can not save ", "CRapidXmlSerialize_Base::"}, {"failure", "QV_CaliConfig_LineLocation_Update("}}},
        // A malformed number in the mechanical file fails no reader of it: the load fails by the number alone.
        {"a malformed number in a mechanical image",
         [&] { mechanical("<HACV_Image><LoopCount>x</LoopCount></HACV_Image>"); },
         malformedMechanical("QV_Mechanical_HACH_Image_Get(")},
        {"in a nested image",
         [&] {
             mechanical(
                 "<ColorAlignmentConfig><ColorAlignment_Image><ColorIndexOfBase>x</ColorIndexOfBase>"
                 "</ColorAlignment_Image></ColorAlignmentConfig>");
         },
         malformedMechanical("QV_Mechanical_HACH_Image_Get(")},
        {"in a unit record",
         [&] { mechanical("<HeadVertical_UnitInfo_Array><SubItem UnitId=\"x\"/></HeadVertical_UnitInfo_Array>"); },
         malformedMechanical("QV_Mechanical_HACH_Image_Get(")},
        {"in a base-head record",
         [&] {
             // Here the malformed number is an attribute and not the text of an element, but the
             // same two records are expected.
             mechanical(
                 "<HeadAlignmentConfig_Horizontal><HACH_BaseHeadList><SubItem LineIndex=\"x\"/>"
                 "</HACH_BaseHeadList></HeadAlignmentConfig_Horizontal>");
         },
         malformedMechanical("QV_Mechanical_HACH_Image_Get(")},
        {"in a support list",
         [&] {
             mechanical(
                 "<SurfaceParallel_ResolutionInfo><SupportList><SubItem>x</SubItem></SupportList>"
                 "</SurfaceParallel_ResolutionInfo>");
         },
         malformedMechanical("QV_Mechanical_HACH_Image_Get(")},
        {"in a current value",
         [&] { mechanical("<SurfaceParallel_ResolutionInfo><Current>x</Current></SurfaceParallel_ResolutionInfo>"); },
         malformedMechanical("QV_Mechanical_HACH_Image_Get(")},
        // The nozzle-abandon file has no reader of its own for a part: one record, in Read_SubNode's name.
        {"a malformed number among the spit indices",
         [&] { nozzleAbandon("<UnitInfo_NozzleAbandon_Array><SubItem UnitId=\"x\"/></UnitInfo_NozzleAbandon_Array>"); },
         {{"failure", "CSerialize_CaliConfig_NozzleAbandon::Read_SubNode("},
          {"can not load ", "CRapidXmlSerialize_Base::"}}},
        {"among the abandoned nozzles",
         [&] {
             // The 1 before the comma is a good index; one bad item is enough to fail the load.
             nozzleAbandon(
                 "<UnitAbandonNozzleParam_Array><SubItem><VecAbandonNozzleIndex>1,x</VecAbandonNozzleIndex>"
                 "</SubItem></UnitAbandonNozzleParam_Array>");
         },
         {{"failure", "CSerialize_CaliConfig_NozzleAbandon::Read_SubNode("},
          {"can not load ", "CRapidXmlSerialize_Base::"}}},
        {"in the parameters",
         [&] { nozzleAbandon("<NozzleAbandonParam><spitOne_LoopCount>x</spitOne_LoopCount></NozzleAbandonParam>"); },
         {{"failure", "CSerialize_CaliConfig_NozzleAbandon::Read_SubNode("},
          {"can not load ", "CRapidXmlSerialize_Base::"}}},
        // An unknown child of a support list is logged by the reader of that list.
        {"an unknown dot size mode child",
         [] {
             // An unknown child is logged but tolerated, so both loads succeed. They belong to
             // different objects, and the two records show that each list has a reader that logs
             // in its own name.
             EXPECT_TRUE(Load(QV_CaliConfig_Horizon(),
                              "<Bidirection_DotSizeModeInfo><SupportList><x/></SupportList>"
                              "</Bidirection_DotSizeModeInfo>"));
             EXPECT_TRUE(
                 Load(QV_CaliConfig_Pattern(), "<DotSizeModeInfo><SupportList><y/></SupportList></DotSizeModeInfo>"));
         },
         {{"node name : x", "CSerialize_CaliConfig_Horizon::Read_Bidirection_DotSizeMode_SupportList("},
          {"node name : y", "CSerialize_CaliConfig_Pattern::Read_DotSizeMode_SupportList("}}},
    };
    ASSERT_TRUE(StartSamplePrinter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created after the printer has started and anew for each case, so that neither start-up
        // records nor those of the previous case are compared.
        LogCapture log;
        c.call();
        std::vector<testing::Matcher<Written>> expected;
        for (const auto& [message, function] : c.records) expected.push_back(WrittenBy(message, function));
        // ElementsAreArray asks for the same number of records in the same order, so one record
        // too many fails a case just as a missing one does.
        EXPECT_THAT(RecordsOf(log), testing::ElementsAreArray(expected));
    }
}

TEST(CalibrationRecords, AMalformedNumberEndsTheReadingOfTheMechanicalFile) {
    ASSERT_TRUE(StartSamplePrinter());
    // The current resolution comes after the number that ends the load, and is not read.
    WriteXml(SampleFile("CaliConfig_Mechanical.xml"),
             "<SurfaceParallel_ResolutionInfo><SupportList><SubItem>x</SubItem></SupportList><Current>720</Current>"
             "</SurfaceParallel_ResolutionInfo>");
    // 1440 is what the getter gives as long as Current has not been read.
    EXPECT_EQ(QV_Mechanical_SurfaceParallel_Resolution_Get(), 1440);
    WriteXml(SampleFile("CaliConfig_Mechanical.xml"),
             "<SurfaceParallel_ResolutionInfo><Current>720</Current><SupportList><SubItem>x</SubItem></SupportList>"
             "</SurfaceParallel_ResolutionInfo>");
    // The load fails here too, yet the 720 read before the bad number stays: a failed load does
    // not take back what it has already stored.
    EXPECT_EQ(QV_Mechanical_SurfaceParallel_Resolution_Get(), 720);

    // Nor is a unit record with a malformed number kept, or the records after it.
    CSerialize_CaliConfig_Mechanical config;
    EXPECT_FALSE(Load(config,
                      "<SurfaceParallel_UnitInfo_Array><SubItem UnitId=\"1\"/><SubItem UnitId=\"2\" SpitIndex=\"x\"/>"
                      "<SubItem UnitId=\"3\"/></SurfaceParallel_UnitInfo_Array>"));
    // An ASSERT, because the next line indexes the list and would read past its end if it were
    // empty.
    ASSERT_EQ(config.SurfaceParallel_UnitInfo_List().size(), 1U);
    EXPECT_EQ(config.SurfaceParallel_UnitInfo_List()[0].UnitId, 1);
}

}  // namespace
}  // namespace test
