/*
 * Checks the horizontal offsets, which are stored in entries keyed by speed, resolution and
 * waveform, each with a list of units and one bidirectional value. A typical test loads a small
 * text into the shared store, calls the flat functions, and compares the answers, the saved file
 * and the log. A key without an entry is answered from the nearest one, scaled where needed, and a
 * first update turns such a fallback into an entry of its own. Later tests cover values that do
 * not fit, tolerant reading, and re-basing all entries on one unit. LogCapture::Take returns what
 * was logged since the previous Take, so the order of calls and checks matters.
 */
#include <limits>

#include "quorvel/calibration/calibration.h"
#include "support/test.h"

namespace test {
namespace {

// The members stand in the order speed, resolution, waveform, which is not the order of the
// attributes in the file.
constexpr SHorizonCaliInfo_Key kFast720{2, 720, EWaveformMode::_01};
constexpr SHorizonCaliInfo_Key kSlow360{1, 360, EWaveformMode::_02};

// The first entry of the list is at 720 dpi, although it sorts behind the second.
constexpr const char* kTwoEntries =
    "<CaliInfo_Horizon_Array><CaliInfo_Horizon><HorizonCaliInfo_Key WaveformMode=\"_01\" XResolution=\"720\" "
    "Speed=\"2\"/><BidirCali_Left2Right>1.5</BidirCali_Left2Right><UnitHorizonInfoArray>"
    "<SubItem UnitId=\"1\" Left2Right=\"7\" Right2Left=\"-7\"/><SubItem UnitId=\"2\" Left2Right=\"3\" "
    "Right2Left=\"4\"/>"
    "</UnitHorizonInfoArray></CaliInfo_Horizon><CaliInfo_Horizon><HorizonCaliInfo_Key WaveformMode=\"_02\" "
    "XResolution=\"360\" Speed=\"1\"/><BidirCali_Left2Right>2</BidirCali_Left2Right><UnitHorizonInfoArray>"
    "<SubItem UnitId=\"1\" Left2Right=\"10\" Right2Left=\"20\"/></UnitHorizonInfoArray></CaliInfo_Horizon>"
    "</CaliInfo_Horizon_Array>";

SHorizonCaliInfo_Unit Lookup(const SHorizonCaliInfo_Key& key, int unitId) {
    // Starts from 99 so that a lookup that reports success without writing the offsets is noticed.
    SHorizonCaliInfo_Unit unit{unitId, 99, 99};
    EXPECT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId(key, unit));
    EXPECT_EQ(unit.UnitId, unitId);
    return unit;
}

// Compares the two offsets only; a test that cares about the unit's identifier checks it
// separately.
MATCHER_P2(Offsets, left, right, "") {
    return arg.Left2Right == left && arg.Right2Left == right;
}

TEST(HorizonResults, ReproduceTheSample) {
    ExpectReproducesSample(CSerialize_CaliInfo_Horizon());
}

TEST(HorizonResults, AnEmptyStoreAnswersZeroAndLearnsOneUnit) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(), "<CaliInfo_Horizon_Array/>"));
    LogCapture log;
    EXPECT_THAT(Lookup(kFast720, 3), Offsets(0, 0));
    EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get(kFast720), 0.0F);
    SHorizonCaliInfo_Unit units[2] = {};
    // Asking for a whole entry fails when the key has none, while the lookup of a single unit
    // succeeds with zeros. Neither logs anything.
    EXPECT_FALSE(QV_CaliInfo_Horizon_Get(kFast720, units, 2));
    EXPECT_THAT(log.Take(), IsEmpty());

    // With no entry to take over, the deltas become the values themselves, and unit 3 is the only
    // unit listed.
    ASSERT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId(kFast720, 3, 5, -6));
    EXPECT_EQ(ReadXml(FileOf(QV_CaliInfo_Horizon())),
              "<CaliInfo_Horizon_Array><CaliInfo_Horizon><HorizonCaliInfo_Key WaveformMode=\"_01\" "
              "XResolution=\"720\" Speed=\"2\"/><BidirCali_Left2Right>0</BidirCali_Left2Right><UnitHorizonInfoArray>"
              "<SubItem UnitId=\"3\" Left2Right=\"5\" Right2Left=\"-6\"/></UnitHorizonInfoArray></CaliInfo_Horizon>"
              "</CaliInfo_Horizon_Array>");

    // A bidirectional value for a new key makes an entry without units, which then answers for every unit.
    ASSERT_TRUE(QV_CaliInfo_Horizon_BiDir_Left2Right_Update({2, 720, EWaveformMode::_02}, 0));
    // The key's own entry wins even though it lists no units: the _01 entry of the same speed and
    // resolution has 5 and -6 for unit 3, and they are not used.
    EXPECT_THAT(Lookup({2, 720, EWaveformMode::_02}, 3), Offsets(0, 0));
    // An entry without units fits a null buffer of length 0, so success here shows that the entry
    // exists.
    EXPECT_TRUE(QV_CaliInfo_Horizon_Get({2, 720, EWaveformMode::_02}, nullptr, 0));
}

TEST(HorizonResults, AnUncalibratedKeyFallsBackToTheNearestEntry) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(), kTwoEntries));
    struct Case {
        SHorizonCaliInfo_Key key;
        int unitId;
        int left;
        int right;
        float bidir;
    };
    // Unit offsets scaled by speed are cut toward zero: from speed 2 to 1, 7 becomes 3 and -7
    // becomes -3; from 2 to 3, 3 becomes 4 and 4 becomes 6. The bidirectional value scales by
    // resolution as well: 1.5 * 1440 / 720 * 1 / 2 is 1.5. The waveform does not steer the choice,
    // since the 1080 dpi key shares _02 with the second entry and still gets the first.
    const Case cases[] = {
        {kFast720, 2, 3, 4, 1.5F},                         // the key itself
        {kFast720, 5, 0, 0, 1.5F},                         // a unit that it lacks
        {{2, 720, EWaveformMode::_03}, 1, 7, -7, 1.5F},    // same resolution: unscaled, bidirectional by speed
        {{1, 720, EWaveformMode::_01}, 1, 7, -7, 0.75F},   // ... and by another speed
        {{1, 1440, EWaveformMode::_01}, 1, 3, -3, 1.5F},   // the first entry, by speed; bidirectional by both
        {{3, 1080, EWaveformMode::_02}, 2, 4, 6, 3.375F},  // 3 * 1.5 / 720 * 1080 ... in the stated order
        {kSlow360, 1, 10, 20, 2.0F},                       // the second entry's own key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.XResolution);
        EXPECT_THAT(Lookup(c.key, c.unitId), Offsets(c.left, c.right));
        EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get(c.key), c.bidir);
    }
    // Runs through 1620, 2.25 and 6.75 to 3.375. The comparison is exact, so the order of the
    // float operations is part of what is checked.
    const float exact = 1080.0F * 1.5F / 720.0F * 3.0F / 2.0F;
    EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get({3, 1080, EWaveformMode::_02}), exact);
}

TEST(HorizonResults, AFirstUpdateTakesOverTheNearestEntry) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(), kTwoEntries));
    // Another resolution: the first entry's units scaled by resolution, not by speed as the lookup does.
    ASSERT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId({1, 1440, EWaveformMode::_01}, 2, 1, 1));
    SHorizonCaliInfo_Unit units[2] = {};
    ASSERT_TRUE(QV_CaliInfo_Horizon_Get({1, 1440, EWaveformMode::_01}, units, 2));
    // Unit 1 is copied by resolution, 7 * 1440 / 720 = 14. The updated unit 2 starts instead from
    // what the lookup answers by speed, 3 / 2 = 1 and 4 / 2 = 2, and then gets its deltas of 1,
    // giving 2 and 3.
    EXPECT_THAT(units, ElementsAre(Offsets(14, -14), Offsets(2, 3)));
    EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get({1, 1440, EWaveformMode::_01}), 1.5F);

    // Same resolution and speed: a plain copy, whatever the waveform.
    ASSERT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId({2, 720, EWaveformMode::_05}, 1, 0, 2));
    ASSERT_TRUE(QV_CaliInfo_Horizon_Get({2, 720, EWaveformMode::_05}, units, 2));
    // Only unit 1 gets the deltas 0 and 2, so -7 becomes -5; unit 2 comes over as it was.
    EXPECT_THAT(units, ElementsAre(Offsets(7, -5), Offsets(3, 4)));

    // Written sorted by waveform, resolution and speed.
    const std::string file = ReadXml(FileOf(QV_CaliInfo_Horizon()));
    const auto at = [&](const char* key) { return file.find(key); };
    // Resolutions compare as numbers, since as text "1440" would come before "720". The waveform
    // ranks above them, which puts _02 at 360 dpi behind _01 at 1440.
    EXPECT_LT(at("\"_01\" XResolution=\"720\""), at("\"_01\" XResolution=\"1440\""));
    EXPECT_LT(at("\"_01\" XResolution=\"1440\""), at("\"_02\" XResolution=\"360\""));
    EXPECT_LT(at("\"_02\" XResolution=\"360\""), at("\"_05\""));
}

TEST(HorizonResults, TwoZeroDeltasChangeNothing) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(), kTwoEntries));
    const std::string before = ReadFile(FileOf(QV_CaliInfo_Horizon()));
    // The key has no entry, so this would create one if the zero deltas were not caught first. It
    // still counts as a success.
    EXPECT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId({9, 9, EWaveformMode::_09}, 1, 0, 0));
    EXPECT_EQ(ReadFile(FileOf(QV_CaliInfo_Horizon())), before);
    EXPECT_EQ(QV_CaliInfo_Horizon().HorizonInfoManager_Get().All_CaliInfo_Horizon_Get().size(), 2U);

    // A bidirectional delta of 0 is stored all the same.
    EXPECT_TRUE(QV_CaliInfo_Horizon_BiDir_Left2Right_Update({1, 720, EWaveformMode::_01}, 0));
    // The new entry fixes the fallback as a value of its own: 1.5 scaled from speed 2 to speed 1
    // is 0.75, plus the delta 0.
    EXPECT_EQ(QV_CaliInfo_Horizon().HorizonInfoManager_Get().All_CaliInfo_Horizon_Get().size(), 3U);
    EXPECT_THAT(ReadXml(FileOf(QV_CaliInfo_Horizon())), HasSubstr("<BidirCali_Left2Right>0.75<"));
}

TEST(HorizonResults, ResultsThatDoNotFitAreRefusedAndNothingChanges) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(), kTwoEntries));
    const std::string before = ReadFile(FileOf(QV_CaliInfo_Horizon()));
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    LogCapture log;
    // Unit 2 holds 3, and 3 plus the largest int overflows. The second delta of 0 does not rescue
    // the update: both offsets are kept as they were.
    EXPECT_FALSE(QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId(kFast720, 2, kMax, 0));
    EXPECT_FALSE(QV_CaliInfo_Horizon_BiDir_Left2Right_Update(kFast720, kNaN));
    EXPECT_FALSE(QV_CaliInfo_Horizon_BiDir_Left2Right_Update(kFast720, std::numeric_limits<float>::infinity()));
    EXPECT_THAT(log.Take(), Failures(3));
    EXPECT_EQ(ReadFile(FileOf(QV_CaliInfo_Horizon())), before);
    EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get(kFast720), 1.5F);
    EXPECT_THAT(Lookup(kFast720, 2), Offsets(3, 4));
    // The first sum passes because 2 is lost in rounding beside the largest float, so the result
    // is still finite. Adding the same delta again gives infinity, which is refused.
    EXPECT_TRUE(QV_CaliInfo_Horizon_BiDir_Left2Right_Update(kSlow360, std::numeric_limits<float>::max()));
    EXPECT_FALSE(QV_CaliInfo_Horizon_BiDir_Left2Right_Update(kSlow360, std::numeric_limits<float>::max()));
    EXPECT_THAT(log.Take(), Failures(2));

    // Scaling 7 by 1440 / 1 needs no wider type, but 2^30 does.
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(),
                     "<CaliInfo_Horizon_Array><CaliInfo_Horizon><HorizonCaliInfo_Key XResolution=\"1\" Speed=\"1\"/>"
                     "<UnitHorizonInfoArray><SubItem UnitId=\"1\" Left2Right=\"1073741824\"/></UnitHorizonInfoArray>"
                     "</CaliInfo_Horizon></CaliInfo_Horizon_Array>"));
    SHorizonCaliInfo_Unit unit{1, 0, 0};
    // The resolutions differ, so the offset is scaled by speed: 2^30 * 4 / 1 is 2^32, which no int
    // holds.
    EXPECT_FALSE(QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId({4, 2, EWaveformMode::None}, unit));
    EXPECT_THAT(unit, Offsets(0, 0));
    // The lookup falls back unscaled, the take-over cannot scale: the manager, the serializer and the flat function
    // each log it.
    EXPECT_FALSE(QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId({1, 4, EWaveformMode::None}, 2, 1, 1));
    // Two failures come from the lookup and three from the update.
    EXPECT_THAT(log.Take(), Failures(5));
    EXPECT_EQ(QV_CaliInfo_Horizon().HorizonInfoManager_Get().All_CaliInfo_Horizon_Get().size(), 1U);
}

TEST(HorizonResults, AZeroSpeedOrResolutionIsNeverADivisor) {
    // The key has no Speed attribute and is read with speed 0, so any scaling by speed from this
    // entry would divide by zero.
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(),
                     "<CaliInfo_Horizon_Array><CaliInfo_Horizon><HorizonCaliInfo_Key XResolution=\"720\"/>"
                     "<BidirCali_Left2Right>2</BidirCali_Left2Right><UnitHorizonInfoArray>"
                     "<SubItem UnitId=\"1\" Left2Right=\"7\"/></UnitHorizonInfoArray></CaliInfo_Horizon>"
                     "</CaliInfo_Horizon_Array>"));
    LogCapture log;
    // Unscaled fallbacks need no divisor.
    EXPECT_THAT(Lookup({3, 720, EWaveformMode::_01}, 1), Offsets(7, 0));
    EXPECT_THAT(log.Take(), IsEmpty());
    // The bidirectional value depends on speed even at the same resolution, so it cannot be
    // derived here. It answers 0 and logs a failure, while the unit lookup above succeeds.
    EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get({3, 720, EWaveformMode::_01}), 0.0F);
    // The offsets start at 5 to show that a failed lookup sets them to zero instead of leaving the
    // caller's values.
    SHorizonCaliInfo_Unit unit{1, 5, 5};
    EXPECT_FALSE(QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId({3, 360, EWaveformMode::_01}, unit));
    EXPECT_THAT(unit, Offsets(0, 0));
    EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get({3, 360, EWaveformMode::_01}), 0.0F);
    // The same resolution is enough for the lookup to answer, but the update has to build a whole
    // new entry from this one, and it is refused.
    EXPECT_FALSE(QV_CaliInfo_Horizon().HorizonCaliInfo_Update_ByUnitId({3, 720, EWaveformMode::_01}, {1, 1, 1}));
    // Covers the four calls since the last Take: one line for each of the two bidirectional reads,
    // two for the unit lookup and two for the unit update.
    EXPECT_THAT(log.Take(), Failures(6));

    // Nor does a bidirectional update add its delta to a fallback that could not be scaled.
    const std::string before = ReadFile(FileOf(QV_CaliInfo_Horizon()));
    // The 0 that the read returns for a failed fallback must not pass for a real value, or an
    // entry holding 0 + 1 would be stored here.
    EXPECT_FALSE(QV_CaliInfo_Horizon_BiDir_Left2Right_Update({3, 720, EWaveformMode::_01}, 1));
    EXPECT_THAT(log.Take(), Failures(1));
    EXPECT_EQ(ReadFile(FileOf(QV_CaliInfo_Horizon())), before);
    EXPECT_EQ(QV_CaliInfo_Horizon().HorizonInfoManager_Get().All_CaliInfo_Horizon_Get().size(), 1U);
}

TEST(HorizonResults, ABidirectionalFallbackThatDoesNotFitIsNotUpdated) {
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(),
                     "<CaliInfo_Horizon_Array><CaliInfo_Horizon><HorizonCaliInfo_Key XResolution=\"720\" Speed=\"1\"/>"
                     "<BidirCali_Left2Right>3e38</BidirCali_Left2Right></CaliInfo_Horizon></CaliInfo_Horizon_Array>"));
    const std::string before = ReadFile(FileOf(QV_CaliInfo_Horizon()));
    LogCapture log;
    // The resolution is the same, so only speed scales: 3e38 * 2 / 1 is above the largest float,
    // about 3.4e38. The read answers 0 and logs, and the update refuses to build on it.
    EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get({2, 720, EWaveformMode::_01}), 0.0F);
    EXPECT_FALSE(QV_CaliInfo_Horizon_BiDir_Left2Right_Update({2, 720, EWaveformMode::_01}, 1));
    EXPECT_THAT(log.Take(), Failures(2));
    EXPECT_EQ(ReadFile(FileOf(QV_CaliInfo_Horizon())), before);
    EXPECT_EQ(QV_CaliInfo_Horizon().HorizonInfoManager_Get().All_CaliInfo_Horizon_Get().size(), 1U);
}

TEST(HorizonResults, ReadsTolerantlyAndTheFirstOfTwoCounts) {
    CSerialize_CaliInfo_Horizon results;
    LogCapture log;
    ASSERT_TRUE(Load(results,
                     "<Other/><CaliInfo_Horizon_Array><x/><CaliInfo_Horizon><y/><HorizonCaliInfo_Key Speed=\"1\" "
                     "XResolution=\"2\" WaveformMode=\"_1\" z=\"\"/><UnitHorizonInfoArray><SubItem UnitId=\"4\" "
                     "Right2Left=\"1\"/><Item/></UnitHorizonInfoArray></CaliInfo_Horizon><CaliInfo_Horizon>"
                     "<HorizonCaliInfo_Key Speed=\"1\" XResolution=\"2\"/><UnitHorizonInfoArray><SubItem UnitId=\"4\" "
                     "Left2Right=\"8\"/></UnitHorizonInfoArray></CaliInfo_Horizon></CaliInfo_Horizon_Array>"));
    EXPECT_THAT(log.Take(),
                ElementsAre("name = Other", "node name = x", "node name = y", "can not match the enum string : _1",
                            "attribute name = z", "node name = Item"));
    SHorizonCaliInfo_Unit unit{4, 0, 0};
    // The unknown waveform "_1" is logged and read as None, so both entries have the same key. The
    // first one answers with its missing offset as 0 and its 1, not the 8 of the second.
    ASSERT_TRUE(results.HorizonCaliInfo_ByUnitId({1, 2, EWaveformMode::None}, unit));
    EXPECT_THAT(unit, Offsets(0, 1));

    // Sorting keeps the first of two equal keys first.
    ASSERT_TRUE(results.Serialize());
    // Reading the file back shows the order that the save wrote, not just the order in memory.
    ASSERT_TRUE(results.Deserialize());
    ASSERT_TRUE(results.HorizonCaliInfo_ByUnitId({1, 2, EWaveformMode::None}, unit));
    EXPECT_THAT(unit, Offsets(0, 1));

    // A bad number fails the load, and keeps what was read before.
    EXPECT_FALSE(Load(results,
                      "<CaliInfo_Horizon_Array><CaliInfo_Horizon/><CaliInfo_Horizon><BidirCali_Left2Right>x"
                      "</BidirCali_Left2Right></CaliInfo_Horizon></CaliInfo_Horizon_Array>"));
    // The one entry is the empty one read before the bad number. The two entries of the earlier
    // load are gone, so a failed load does not restore the former contents.
    EXPECT_EQ(results.HorizonInfoManager_Get().All_CaliInfo_Horizon_Get().size(), 1U);
}

TEST(HorizonResults, ABufferTooSmallIsLeftAlone) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(), kTwoEntries));
    // The entry has two units and the buffer has room for one. The nines show that nothing is
    // copied in part.
    SHorizonCaliInfo_Unit units[1] = {{9, 9, 9}};
    LogCapture log;
    EXPECT_FALSE(QV_CaliInfo_Horizon_Get(kFast720, units, 1));
    EXPECT_THAT(log.Take(), ElementsAre("buffer is too small."));
    EXPECT_THAT(units[0], Offsets(9, 9));
    // A null buffer of length 0 is accepted although the entry has two units, so this form asks
    // only whether the key has an entry.
    EXPECT_TRUE(QV_CaliInfo_Horizon_Get(kFast720, nullptr, 0));

    // Copies are deep.
    CSerialize_CaliInfo_Horizon copy = QV_CaliInfo_Horizon();
    // The manager holds its entries through pointers, so a plain member-wise copy would share them
    // with the store. The copy is made before this update and must still answer 3 and 4
    // afterwards.
    ASSERT_TRUE(QV_CaliInfo_Horizon().HorizonCaliInfo_Update_ByUnitId(kFast720, {2, 0, 0}));
    SHorizonCaliInfo_Unit unit{2, 0, 0};
    ASSERT_TRUE(copy.HorizonCaliInfo_ByUnitId(kFast720, unit));
    EXPECT_THAT(unit, Offsets(3, 4));
}

TEST(HorizonResults, ReBasingCompletesEachEntryAndMakesTheBaseUnitZero) {
    ASSERT_TRUE(StartSamplePrinter());
    std::string thirteen;
    // Units 0 to 12, one more than the twelve to which re-basing completes an entry, to show that
    // a longer list is not cut.
    for (int unit = 0; unit < 13; ++unit)
        thirteen += "<SubItem UnitId=\"" + std::to_string(unit) + "\" Left2Right=\"1\"/>";
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(),
                     "<CaliInfo_Horizon_Array><CaliInfo_Horizon><HorizonCaliInfo_Key XResolution=\"720\" Speed=\"1\"/>"
                     "<BidirCali_Left2Right>3</BidirCali_Left2Right><UnitHorizonInfoArray>"
                     "<SubItem UnitId=\"7\" Left2Right=\"5\" Right2Left=\"6\"/>"
                     "<SubItem UnitId=\"2\" Left2Right=\"7\" Right2Left=\"9\"/></UnitHorizonInfoArray>"
                     "</CaliInfo_Horizon><CaliInfo_Horizon><HorizonCaliInfo_Key XResolution=\"360\" Speed=\"1\"/>"
                     "<UnitHorizonInfoArray><SubItem UnitId=\"7\" Left2Right=\"4\"/></UnitHorizonInfoArray>"
                     "</CaliInfo_Horizon><CaliInfo_Horizon><HorizonCaliInfo_Key XResolution=\"1440\" Speed=\"1\"/>"
                     "<UnitHorizonInfoArray>" +
                         thirteen +
                         "</UnitHorizonInfoArray></CaliInfo_Horizon>"
                         "</CaliInfo_Horizon_Array>"));
    ASSERT_TRUE(QV_CaliInfo_Horizon().AdjustParam_By_BaseDrawUnitId(2));

    // A reference to the manager's own list, taken after the re-basing because its save reorders
    // the entries.
    const std::vector<CCaliInfo_Horizon*>& entries =
        QV_CaliInfo_Horizon().HorizonInfoManager_Get().All_CaliInfo_Horizon_Get();
    ASSERT_EQ(entries.size(), 3U);
    // Sorted by the save: 360, 720, 1440.
    const std::vector<SHorizonCaliInfo_Unit>& lacking = entries[0]->UnitList;
    // One listed unit plus the eleven missing from 0 to 11, appended in rising order behind it.
    // The base unit 2 is itself one of those added, at zero, so unit 7 keeps its 4.
    ASSERT_EQ(lacking.size(), 12U);
    EXPECT_THAT(lacking[0], Offsets(4, 0));
    EXPECT_EQ(lacking[1].UnitId, 0);
    EXPECT_EQ(lacking[11].UnitId, 11);
    const std::vector<SHorizonCaliInfo_Unit>& based = entries[1]->UnitList;
    ASSERT_EQ(based.size(), 12U);
    // The offsets 7 and 9 of unit 2 are subtracted throughout: unit 7 goes from 5 and 6 to -2 and
    // -3.
    EXPECT_THAT(based[0], Offsets(-2, -3));
    EXPECT_THAT(based[1], Offsets(0, 0));
    EXPECT_EQ(based[2].UnitId, 0);
    // Unit 0 was missing and is added at zero before the subtraction, hence -7 and -9. Subtracting
    // first would leave it at zero, out of step with the listed units.
    EXPECT_THAT(based[2], Offsets(-7, -9));
    // Re-basing shifts the units against each other and leaves the bidirectional value alone.
    EXPECT_EQ(entries[1]->BidirCali_Left2Right, 3.0F);
    EXPECT_EQ(entries[2]->UnitList.size(), 13U);
    EXPECT_THAT(entries[2]->UnitList[4], Offsets(0, 0));
    EXPECT_THAT(ReadXml(FileOf(QV_CaliInfo_Horizon())),
                HasSubstr("<SubItem UnitId=\"7\" Left2Right=\"-2\" Right2Left=\"-3\"/>"));
}

TEST(HorizonResults, AReBasingThatDoesNotFitChangesNothing) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(Load(QV_CaliInfo_Horizon(),
                     "<CaliInfo_Horizon_Array><CaliInfo_Horizon><UnitHorizonInfoArray>"
                     "<SubItem UnitId=\"1\" Left2Right=\"1\"/></UnitHorizonInfoArray></CaliInfo_Horizon>"
                     "<CaliInfo_Horizon><HorizonCaliInfo_Key Speed=\"1\"/><UnitHorizonInfoArray>"
                     "<SubItem UnitId=\"0\" Left2Right=\"-2147483648\"/><SubItem UnitId=\"1\" Left2Right=\"1\"/>"
                     "</UnitHorizonInfoArray></CaliInfo_Horizon></CaliInfo_Horizon_Array>"));
    const std::string before = ReadFile(FileOf(QV_CaliInfo_Horizon()));
    LogCapture log;
    // The first entry could be re-based, but the second would need -2147483648 - 1, which no int
    // holds.
    EXPECT_FALSE(QV_CaliInfo_Horizon().AdjustParam_By_BaseDrawUnitId(1));
    EXPECT_THAT(log.Take(), Failures(2));
    EXPECT_EQ(ReadFile(FileOf(QV_CaliInfo_Horizon())), before);
    // Still one unit: the first entry has not even been completed to twelve, so the re-basing
    // takes effect for all entries or for none.
    EXPECT_EQ(QV_CaliInfo_Horizon().HorizonInfoManager_Get().All_CaliInfo_Horizon_Get()[0]->UnitList.size(), 1U);
}

}  // namespace
}  // namespace test
