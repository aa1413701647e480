/*
 * Checks the journal of printed jobs through the library's flat functions, comparing what the
 * getters return with the text of PrintHistory.xml. Most tests build a journal as XML text, put it
 * in place of the sample's, start the printer, and then add or read records by index. The journal
 * has to be on disk before the start, because that is when it is read. The records in a built
 * journal differ only in their pass number, so a test can tell from that number which ones were
 * kept.
 */
#include <ctime>
#include <limits>

#include "quorvel/job/quorvel_o_printhistory.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

// The attributes stand in the order and number format in which the library writes them, because
// the malformed-record test compares this text literally with a rewritten journal.
std::string Record(int passNum, const std::string& path = "j.prn") {
    return "<SubItem PrintTime_Year=\"2026\" PrintTime_Month=\"3\" PrintTime_Day=\"2\" PrintTime_Hour=\"9\" "
           "PrintTime_Minute=\"40\" PrintTime_Second=\"12\" JobFullPath=\"" +
           path + "\" PassNum=\"" + std::to_string(passNum) +
           "\" Cancelled=\"false\" PrintArea=\"1.5\" PrintedLength_m=\"2\"/>";
}

// Numbers the records upwards from `first`: Journal(3, 100, 2) holds passes 100 and 101 under a
// maximum of 3. `count` may exceed `maximum`, which gives an overfull journal, or be 0 for an
// empty array.
std::string Journal(int maximum, int first, int count) {
    std::string records;
    for (int i = first; i < first + count; ++i) records += Record(i);
    return "<MaxCount_of_PrintHistoryRecord>" + std::to_string(maximum) +
           "</MaxCount_of_PrintHistoryRecord><PrintHistoryRecord_Array>" + records + "</PrintHistoryRecord_Array>";
}

/// Starts the sample printer with this journal.
bool StartWith(const std::string& journal) {
    // The journal is written after the installation, so that it replaces the sample's, and before
    // the start, which loads it.
    InstallSamplePrinter();
    WriteXml(SampleFile("PrintHistory.xml"), journal);
    return StartSamplePrinter();
}

TEST(PrintHistory, ReadsTheSampleAndAppendsToIt) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_EQ(QV_PrintHistory_RecordCount_Get(), 2);
    EXPECT_EQ(QV_PrintHistory_Property_PrintTime_Hour_Get(1), 11);
    EXPECT_EQ(QV_PrintHistory_Property_PrintTime_Second_Get(1), 48);
    EXPECT_EQ(QV_PrintHistory_Property_PassNum_Get(0), 8);
    EXPECT_TRUE(QV_PrintHistory_Property_Cancelled_Get(1));
    EXPECT_EQ(QV_PrintHistory_Property_PrintedArea_m2_Get(0), 12.5F);
    EXPECT_EQ(QV_PrintHistory_Property_PrintedLength_m_Get(1), 1.4F);

    // Everything before the closing array tag must survive byte for byte, layout included. The
    // tag's indentation is part of the search, so `end` falls at the start of its line, where the
    // new record is expected.
    const std::string sample = ReadFile(SampleFile("PrintHistory.xml"));
    ASSERT_TRUE(QV_PrintHistory_Record_Add("c.prn", 2, false, 1, 1));
    const std::string saved = ReadFile(SampleFile("PrintHistory.xml"));
    const std::size_t end = sample.find("  </PrintHistoryRecord_Array>");
    EXPECT_EQ(saved.substr(0, end), sample.substr(0, end));
    EXPECT_THAT(saved.substr(end), HasSubstr("JobFullPath=\"c.prn\" PassNum=\"2\""));
}

TEST(PrintHistory, RecordsAJobAtTheLocalTime) {
    InstallSamplePrinter();
    // A missing journal is no error: the start succeeds with no records and creates no file. The
    // first added job does that.
    fs::remove(SampleFile("PrintHistory.xml"));
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(QV_PrintHistory_RecordCount_Get(), 0);
    EXPECT_FALSE(fs::exists(SampleFile("PrintHistory.xml")));

    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(QV_PrintHistory_Record_Add("D:\\Jobs\\\xC3\xA9.prn", 6, true, 3.5F, 0.25F));
    // `tm_year` counts from 1900 and `tm_mon` from 0, so March 2026 is held as 126 and 2, while
    // the journal uses calendar numbers.
    const std::tm local = *std::localtime(&before);
    EXPECT_EQ(QV_PrintHistory_Property_PrintTime_Year_Get(0), local.tm_year + 1900);
    EXPECT_EQ(QV_PrintHistory_Property_PrintTime_Month_Get(0), local.tm_mon + 1);
    EXPECT_EQ(QV_PrintHistory_Property_PrintTime_Day_Get(0), local.tm_mday);
    EXPECT_GE(QV_PrintHistory_Property_PrintTime_Minute_Get(0), 0);
    EXPECT_EQ(QV_PrintHistory_Property_PassNum_Get(0), 6);
    EXPECT_THAT(ReadXml(SampleFile("PrintHistory.xml")),
                HasSubstr("JobFullPath=\"D:\\Jobs\\\xC3\xA9.prn\" PassNum=\"6\" Cancelled=\"true\" PrintArea=\"3.5\" "
                          "PrintedLength_m=\"0.25\"/>"));

    // A null buffer only asks for the length. The path has 13 wide characters, with the accented
    // letter counted once although it takes two bytes in UTF-8, and no terminator is included.
    int length = 0;
    ASSERT_TRUE(QV_PrintHistory_Property_JobFullPath_Get(0, nullptr, length));
    ASSERT_EQ(length, 13);
    std::wstring path(13, L'\0');
    ASSERT_TRUE(QV_PrintHistory_Property_JobFullPath_Get(0, path.data(), length));
    EXPECT_EQ(path, L"D:\\Jobs\\\u00E9.prn");
    // One character too few is a logged failure, yet `length` still comes back as the 13 needed,
    // so a caller can retry.
    length = 12;
    LogCapture log;
    EXPECT_FALSE(QV_PrintHistory_Property_JobFullPath_Get(0, path.data(), length));
    EXPECT_EQ(length, 13);
    EXPECT_EQ(log.Take(), Failures(1));
}

TEST(PrintHistory, ABadIndexOrArgumentIsAFailure) {
    LogCapture log;
    // The journal is empty here, so index 0 is already out of range. Each getter logs one failure
    // and returns zero or false, and the path getter leaves `length` as it was.
    EXPECT_EQ(QV_PrintHistory_Property_PassNum_Get(0), 0);
    EXPECT_FALSE(QV_PrintHistory_Property_Cancelled_Get(-1));
    EXPECT_EQ(QV_PrintHistory_Property_PrintedLength_m_Get(1), 0.0F);
    int length = 7;
    EXPECT_FALSE(QV_PrintHistory_Property_JobFullPath_Get(0, nullptr, length));
    EXPECT_EQ(length, 7);
    EXPECT_EQ(log.Take(), Failures(4));

    // A null path and areas or lengths that are not finite are refused before anything is
    // recorded, so the count stays 0.
    EXPECT_FALSE(QV_PrintHistory_Record_Add(nullptr, 1, false, 1, 1));
    EXPECT_FALSE(QV_PrintHistory_Record_Add("a", 1, false, std::numeric_limits<float>::quiet_NaN(), 1));
    EXPECT_FALSE(QV_PrintHistory_Record_Add("a", 1, false, 1, std::numeric_limits<float>::infinity()));
    EXPECT_EQ(log.Take(), Failures(3));
    EXPECT_EQ(QV_PrintHistory_RecordCount_Get(), 0);
}

TEST(PrintHistory, AFullJournalDropsItsOldestRecord) {
    // Passes 100 and 101 leave room for one more. The first job fills the journal, and the second
    // pushes out 100, leaving 101, 1, 2.
    ASSERT_TRUE(StartWith(Journal(3, 100, 2)));
    ASSERT_TRUE(QV_PrintHistory_Record_Add("a.prn", 1, false, 0, 0));
    ASSERT_TRUE(QV_PrintHistory_Record_Add("b.prn", 2, false, 0, 0));
    ASSERT_EQ(QV_PrintHistory_RecordCount_Get(), 3);
    EXPECT_EQ(QV_PrintHistory_Property_PassNum_Get(0), 101);
    EXPECT_EQ(QV_PrintHistory_Property_PassNum_Get(2), 2);
}

TEST(PrintHistory, AnOverfullJournalKeepsItsSize) {
    // Loading does not trim to the maximum. An added job displaces just one record, so 100 to 104
    // becomes 101 to 104 followed by 1, still five.
    ASSERT_TRUE(StartWith(Journal(3, 100, 5)));
    ASSERT_EQ(QV_PrintHistory_RecordCount_Get(), 5);
    ASSERT_TRUE(QV_PrintHistory_Record_Add("a.prn", 1, false, 0, 0));
    ASSERT_EQ(QV_PrintHistory_RecordCount_Get(), 5);
    EXPECT_EQ(QV_PrintHistory_Property_PassNum_Get(0), 101);
}

TEST(PrintHistory, WithAMaximumOfZeroTheLastJobIsKept) {
    ASSERT_TRUE(StartWith(Journal(0, 100, 0)));
    ASSERT_TRUE(QV_PrintHistory_Record_Add("a.prn", 1, false, 0, 0));
    ASSERT_TRUE(QV_PrintHistory_Record_Add("b.prn", 2, false, 0, 0));
    ASSERT_EQ(QV_PrintHistory_RecordCount_Get(), 1);
    EXPECT_EQ(QV_PrintHistory_Property_PassNum_Get(0), 2);
}

TEST(PrintHistory, AMalformedRecordFailsTheLoadButTheOthersAreRewritten) {
    LogCapture log;
    // An unreadable number drops its whole record, while an unknown element or attribute costs
    // nothing else. Passes 1 and 3 and the bare record remain, the last with zero or false for
    // each attribute it lacks.
    ASSERT_TRUE(StartWith("<PrintHistoryRecord_Array>" + Record(1) + "<x/><SubItem PassNum=\"two\"/>" + Record(3) +
                          "<SubItem JobFullPath=\"bare.prn\" Colour=\"K\"/></PrintHistoryRecord_Array>"));
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({"string : two", "attribute name = Colour"}));
    ASSERT_EQ(QV_PrintHistory_RecordCount_Get(), 3);
    EXPECT_EQ(QV_PrintHistory_Property_PassNum_Get(1), 3);
    EXPECT_EQ(QV_PrintHistory_Property_PassNum_Get(2), 0);
    EXPECT_EQ(QV_PrintHistory_Property_PrintTime_Year_Get(2), 0);
    EXPECT_FALSE(QV_PrintHistory_Property_Cancelled_Get(2));
    // The start itself keeps the faulty text under another name and rewrites the journal, with no
    // job added. As the input gave no maximum, 1000 is written.
    EXPECT_THAT(ReadFile(SampleFile("PrintHistory.damaged")), HasSubstr("PassNum=\"two\""));
    EXPECT_EQ(ReadXml(SampleFile("PrintHistory.xml")),
              "<MaxCount_of_PrintHistoryRecord>1000</MaxCount_of_PrintHistoryRecord><PrintHistoryRecord_Array>" +
                  Record(1) + Record(3) +
                  "<SubItem PrintTime_Year=\"0\" PrintTime_Month=\"0\" PrintTime_Day=\"0\" PrintTime_Hour=\"0\" "
                  "PrintTime_Minute=\"0\" PrintTime_Second=\"0\" JobFullPath=\"bare.prn\" PassNum=\"0\" "
                  "Cancelled=\"false\" PrintArea=\"0\" PrintedLength_m=\"0\"/></PrintHistoryRecord_Array>");
}

}  // namespace
}  // namespace test
