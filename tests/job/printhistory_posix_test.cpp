#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "quorvel/job/quorvel_o_printhistory.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

struct SCost {
    double load = 0;  ///< Seconds for start-up.
    double save = 0;  ///< Seconds for recording one more job.
};

/// What start-up and one recorded job cost with a journal of `count` records, measured in a child process, since the
/// library starts once per process. Negative times when the child failed.
SCost CostOf(int count) {
    std::string records;
    for (int i = 0; i < count; ++i) {
        records +=
            "<SubItem PrintTime_Year=\"2026\" PrintTime_Month=\"3\" PrintTime_Day=\"2\" PrintTime_Hour=\"9\" "
            "PrintTime_Minute=\"40\" PrintTime_Second=\"12\" JobFullPath=\"D:\\Jobs\\" +
            std::to_string(i) +
            ".prn\" PassNum=\"4\" Cancelled=\"false\" PrintArea=\"1.5\" "
            "PrintedLength_m=\"2.25\"/>";
    }
    WriteXml(SampleFile("PrintHistory.xml"),
             "<MaxCount_of_PrintHistoryRecord>100000</MaxCount_of_PrintHistoryRecord><PrintHistoryRecord_Array>" +
                 records + "</PrintHistoryRecord_Array>");
    int channel[2];
    if (pipe(channel) != 0) return {-1, -1};
    const pid_t child = fork();
    if (child == 0) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const bool started = QV_Initialize(kSampleHeadBoard) && QV_PrintHistory_RecordCount_Get() == count;
        const auto loaded = Clock::now();
        const bool saved = QV_PrintHistory_Record_Add("a.prn", 1, false, 1, 1);
        const auto end = Clock::now();
        SCost cost{std::chrono::duration<double>(loaded - start).count(),
                   std::chrono::duration<double>(end - loaded).count()};
        if (!started || !saved) cost = {-1, -1};
        const bool written = write(channel[1], &cost, sizeof(cost)) == static_cast<ssize_t>(sizeof(cost));
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    SCost cost{-1, -1};
    if (read(channel[0], &cost, sizeof(cost)) != static_cast<ssize_t>(sizeof(cost))) cost = {-1, -1};
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return cost;
}

/// The least of five, to keep out what the machine does meanwhile: a save ends in a flush to the disk, whose time
/// varies most while other programs write.
SCost BestOf(int count) {
    SCost best{1e9, 1e9};
    for (int round = 0; round < 5; ++round) {
        const SCost cost = CostOf(count);
        best = {std::min(best.load, cost.load), std::min(best.save, cost.save)};
    }
    return best;
}

TEST(PrintHistory, LoadingAndSavingGrowLinearly) {
    InstallSamplePrinter();
    const SCost none = BestOf(0);
    const SCost small = BestOf(4000);
    const SCost large = BestOf(32000);
    ASSERT_GE(none.load, 0);
    ASSERT_GE(small.load, 0);
    ASSERT_GE(large.load, 0);
    // Eight times the records: a linear cost grows eightfold, a quadratic one sixty-four-fold.
    const double loads = (large.load - none.load) / std::max(small.load - none.load, 1e-6);
    const double saves = (large.save - none.save) / std::max(small.save - none.save, 1e-6);
    EXPECT_LT(loads, 24) << none.load << " " << small.load << " " << large.load;
    EXPECT_LT(saves, 24) << none.save << " " << small.save << " " << large.save;
}

}  // namespace
}  // namespace test
