/*
 * Tests the wave settings on local CSerialize_RicohWave objects and on the shared instance behind
 * QV_RicohWave(), which the free QV_RicohWave_ functions read. XML goes in through Load; the tests
 * then compare getters, log records and the text that Serialize writes. Take hands over the
 * records gathered since the last Take, so each log check covers only the calls just before it.
 * Tests on the shared instance load their own XML first.
 */
#include <stdexcept>

#include "quorvel/motion/quorvel_o_ricohwave.h"
#include "support/test.h"

namespace test {
namespace {

TEST(RicohWave, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_RicohWave());
}

TEST(RicohWave, DefaultsAndAnAbsentFile) {
    CSerialize_RicohWave wave;
    // No file has been written for this object, yet the load succeeds and leaves the defaults in
    // place.
    ASSERT_TRUE(wave.Deserialize());
    ASSERT_TRUE(wave.Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<SRicohWaveCommon><ShowUI>false</ShowUI><MaxVoltage_v>30</MaxVoltage_v><MinVoltage_v>0</MinVoltage_v>"
              "<MaxTime_us>60</MaxTime_us></SRicohWaveCommon><WaveData_List/><WaveDataLocation_List/>");
}

// Covers several loading rules at once: unknown elements a to d, the unknown attribute Extra,
// segments with missing members, a second WaveData_List after the locations, and two entries for
// head 1, unit 0. The heads come in the order 0, 0, 1, 1, 0, so head 0 returns after head 1.
constexpr const char* kWave =
    "<a/><SRicohWaveCommon><b/><MaxVoltage_v>24</MaxVoltage_v></SRicohWaveCommon>"
    "<WaveData_List><c/><WaveData><Time_us>2</Time_us><d/></WaveData><WaveData/></WaveData_List>"
    "<WaveDataLocation_List>"
    "<WaveDataLocation HeadIndex=\"0\" UnitIndex=\"0\" UnitId=\"4\" Extra=\"1\"/>"
    "<WaveDataLocation HeadIndex=\"0\" UnitIndex=\"1\" UnitId=\"5\"/>"
    "<WaveDataLocation HeadIndex=\"1\" UnitIndex=\"0\" UnitId=\"6\"/>"
    "<WaveDataLocation HeadIndex=\"1\" UnitIndex=\"0\" UnitId=\"7\"/>"
    "<WaveDataLocation HeadIndex=\"0\" UnitIndex=\"3\" UnitId=\"8\"/>"
    "</WaveDataLocation_List>"
    "<WaveData_List><WaveData><StartVoltage>1</StartVoltage><EndVoltage>2</EndVoltage></WaveData></WaveData_List>";

TEST(RicohWave, LoadingAppends) {
    CSerialize_RicohWave wave;
    LogCapture log;
    ASSERT_TRUE(Load(wave, kWave));
    // Unknown names are logged and skipped without failing the load. The wording depends on the
    // level at which the name turns up, and an unknown attribute is logged like an unknown child
    // of a segment.
    EXPECT_THAT(log.Take(),
                ElementsAre("node name = a", "node name : b", "node name : c", "elementName =d", "elementName =Extra"));
    // The limits are packed: each is copied before it is compared.
    EXPECT_EQ(float{wave.RicohWaveCommon_Get().MaxVoltage_v}, 24);
    // kWave gives no MinVoltage_v and no MaxTime_us, so both keep their defaults, 0 and 60.
    EXPECT_EQ(float{wave.RicohWaveCommon_Get().MinVoltage_v}, 0);
    EXPECT_EQ(float{wave.RicohWaveCommon_Get().MaxTime_us}, 60);
    // A repeated list element adds to the same list: two segments from the first WaveData_List and
    // one from the second make 3.
    ASSERT_EQ(wave.WaveData_Count(), 3);
    // Members missing from a segment read as 0. Segment 0 gives only Time_us, and segment 1 is
    // empty but still takes a place in the list.
    EXPECT_EQ(wave.WaveData_Get(0).StartVoltage, 0);
    EXPECT_EQ(wave.WaveData_Get(0).Time_us, 2);
    EXPECT_EQ(wave.WaveData_Get(1).Time_us, 0);
    EXPECT_EQ(wave.WaveData_Get(2).EndVoltage, 2);
    EXPECT_EQ(wave.UnitId_Get(0, 0), 4);

    // A second load of the same file does not clear the lists, so the 3 segments become 6.
    ASSERT_TRUE(wave.Deserialize());
    EXPECT_EQ(wave.WaveData_Count(), 6);
    ASSERT_TRUE(wave.Serialize("twice.xml"));
    // This is the seam between the two loads: the fifth location of the first pass is followed
    // directly by the first location of the second.
    EXPECT_THAT(ReadXml("twice.xml"), HasSubstr("<WaveDataLocation HeadIndex=\"0\" UnitIndex=\"3\" UnitId=\"8\"/>"
                                                "<WaveDataLocation HeadIndex=\"0\" UnitIndex=\"0\" UnitId=\"4\"/>"));
}

// Add and Remove change only the list in memory. The file changes when Serialize is called, and an
// earlier copy of the object is not affected.
TEST(RicohWave, SegmentEditsStayInMemory) {
    ASSERT_TRUE(Load(*QV_RicohWave(),
                     "<WaveData_List><WaveData><StartVoltage>1</StartVoltage></WaveData>"
                     "<WaveData><StartVoltage>2</StartVoltage></WaveData>"
                     "<WaveData><StartVoltage>3</StartVoltage></WaveData></WaveData_List>"));
    const std::string before = ReadFile(FileOf(*QV_RicohWave()));
    CSerialize_RicohWave& wave = *QV_RicohWave();
    // The copy must hold its own segments. It is compared again after the edits and must still
    // give 1, 2, 3.
    CSerialize_RicohWave original = wave;
    const auto starts = [](CSerialize_RicohWave& w) {
        std::vector<float> values;
        for (int i = 0; i < w.WaveData_Count(); ++i) values.push_back(w.WaveData_Get(i).StartVoltage);
        return values;
    };

    LogCapture log;
    // With three segments the valid indices are 0 to 2. Both 3 and -1 are refused with one failure
    // record each, and the list stays as it was.
    EXPECT_FALSE(wave.WaveData_Remove(3));
    EXPECT_FALSE(wave.WaveData_Remove(-1));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_THAT(starts(wave), ElementsAre(1, 2, 3));
    ASSERT_TRUE(wave.WaveData_Remove(2));
    EXPECT_THAT(starts(wave), ElementsAre(1, 2));
    // A new segment goes to the end, so 1, 2 becomes 1, 2, 4. Removing index 0 then closes the gap
    // and leaves 2, 4.
    ASSERT_TRUE(wave.WaveData_Add({4, 5, 6}));
    ASSERT_TRUE(wave.WaveData_Remove(0));
    EXPECT_THAT(starts(wave), ElementsAre(2, 4));
    // Unlike WaveData_Remove, WaveData_Get reports a bad index by an exception, for a negative
    // index too.
    EXPECT_THROW(wave.WaveData_Get(2), std::out_of_range);
    EXPECT_THROW(wave.WaveData_Get(-1), std::out_of_range);

    EXPECT_THAT(starts(original), ElementsAre(1, 2, 3));
    EXPECT_EQ(ReadFile(FileOf(wave)), before);
    ASSERT_TRUE(wave.Serialize());
    EXPECT_THAT(ReadXml(FileOf(wave)), HasSubstr("<WaveData><StartVoltage>4</StartVoltage><EndVoltage>5</EndVoltage>"
                                                 "<Time_us>6</Time_us></WaveData></WaveData_List>"));
}

TEST(RicohWave, HeadsAndUnits) {
    ASSERT_TRUE(Load(*QV_RicohWave(), kWave));
    LogCapture log;
    int heads[3] = {-1, -1, -1};
    // The count goes both ways: room in the buffer on entry, number of entries on return. A head
    // is dropped only if it equals the one just before it, so 0, 0, 1, 1, 0 gives 0, 1, 0 and head
    // 0 appears twice.
    int count = 3;
    ASSERT_TRUE(QV_RicohWave_HeadIndexList_Get(heads, count));
    EXPECT_EQ(count, 3);
    EXPECT_THAT(heads, ElementsAre(0, 1, 0));
    // A null buffer asks only for the number of entries. This succeeds and logs nothing.
    EXPECT_TRUE(QV_RicohWave_HeadIndexList_Get(nullptr, count));
    EXPECT_EQ(count, 3);
    // Room for two is too little for three entries. The call fails and logs once, but count
    // returns the needed 3, so a caller can enlarge the buffer and try again.
    count = 2;
    EXPECT_FALSE(QV_RicohWave_HeadIndexList_Get(heads, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(log.Take(), Failures(1));

    int units[3] = {-1, -1, -1};
    count = 3;
    ASSERT_TRUE(QV_RicohWave_UnitIndexList_Get(0, units, count));
    EXPECT_EQ(count, 3);
    // The units of head 0 are collected from the whole list, including unit 3, which stands after
    // the entries of head 1.
    EXPECT_THAT(units, ElementsAre(0, 1, 3));
    count = 3;
    ASSERT_TRUE(QV_RicohWave_UnitIndexList_Get(1, units, count));
    // Both entries of head 1 name unit 0 and both are counted, so repeats are kept here, unlike in
    // the head list.
    EXPECT_EQ(count, 2);
    // A head without entries is no error: the result is true with a count of 0 and no log record.
    EXPECT_TRUE(QV_RicohWave_UnitIndexList_Get(9, units, count));
    EXPECT_EQ(count, 0);
    EXPECT_THAT(log.Take(), IsEmpty());

    // Head 1, unit 0 is listed with the ids 6 and 7, and the first entry answers.
    EXPECT_EQ(QV_RicohWave_UnitId_Get(1, 0), 6);
    EXPECT_EQ(QV_RicohWave()->WaveDataLocation_Get(1, 0).UnitId, 6);
    // For a pair that is not listed, the id getter returns -1 and logs one failure.
    EXPECT_EQ(QV_RicohWave_UnitId_Get(1, 1), -1);
    EXPECT_EQ(log.Take(), Failures(1));
    // For a missing pair, WaveDataLocation_Get throws the int 0. A handler for std::exception
    // would not catch it, so callers need one for int.
    try {
        QV_RicohWave()->WaveDataLocation_Get(2, 0);
        ADD_FAILURE() << "no exception";
    } catch (int thrown) {
        EXPECT_EQ(thrown, 0);
    }
    EXPECT_EQ(log.Take(), Failures(1));
}

TEST(RicohWave, TheLimitsAsTheHostSeesThem) {
    ASSERT_TRUE(Load(*QV_RicohWave(),
                     "<SRicohWaveCommon><ShowUI>true</ShowUI><MaxVoltage_v>28.5</MaxVoltage_v>"
                     "<MinVoltage_v>-2</MinVoltage_v><MaxTime_us>12</MaxTime_us></SRicohWaveCommon>"));
    EXPECT_TRUE(QV_RicohWave_ShowUI());
    EXPECT_EQ(QV_RicohWave_MaxVoltage_v(), 28.5F);
    EXPECT_EQ(QV_RicohWave_MinVoltage_v(), -2);
    EXPECT_EQ(QV_RicohWave_MaxTime_us(), 12);
    LogCapture log;
    // A unit id that is not a number fails the whole load. The offending text is logged first, the
    // failure records follow, and the record about the file comes last.
    EXPECT_FALSE(Load(*QV_RicohWave(),
                      "<WaveDataLocation_List><WaveDataLocation UnitId=\"x\"/>"
                      "</WaveDataLocation_List>"));
    EXPECT_THAT(log.Take(), ElementsAre("string : x", testing::_, "failure", "failure", "failure", CannotLoad()));
}

}  // namespace
}  // namespace test
