/*
 * Checks that the X resolutions move together when the printer minimum or maximum changes, and
 * that lists are read, filtered and written as stored. A rescaling test loads an XML fragment,
 * calls a setter, then compares the values in memory and, in some tests, the saved file. A new
 * minimum rescales the X values by whole-number division; a new maximum is first turned into a new
 * minimum and then takes the same path. Y values stay out of it. Tests that use the shared
 * QV_Resolution() object depend on the Load before them, while others build their own object.
 */
#include <climits>
#include <vector>

#include "quorvel/job/quorvel_o_resolution.h"
#include "support/test.h"

namespace test {
namespace {

// Fetches in two calls: a null buffer asks for the item count, which sizes the vector and then
// goes back in as its capacity. For an empty list data() may itself be null, which only asks for
// the count again.
std::vector<int> XFireList() {
    int count = 0;
    EXPECT_TRUE(QV_XFireResolution_Max_SupportList_Get(nullptr, count));
    std::vector<int> list(count);
    EXPECT_TRUE(QV_XFireResolution_Max_SupportList_Get(list.data(), count));
    return list;
}

// The result is not asserted here, so a failing call shows only in the list that the caller
// compares. Values below the X fire minimum are left out of this list.
std::vector<int> XJobList() {
    std::vector<int> list;
    QV_Resolution().XJobResolution_SupportList_Get(list);
    return list;
}

std::vector<int> YJobList() {
    std::vector<int> list;
    EXPECT_TRUE(QV_Resolution().YJobResolution_SupportList_Get(list));
    return list;
}

/// A printer whose X printer resolutions are `min` and `max`, with every other X value `value`.
std::string Resolutions(int min, int max, int value) {
    // The Y job list gets this value too, so that a test can show it standing still while the X
    // values move.
    const std::string v = std::to_string(value);
    return "<XFireResolution_Min>" + v + "</XFireResolution_Min><XFireResolution_Max><Current>" + v +
           "</Current><SupportList><SubItem>" + v + "</SubItem></SupportList></XFireResolution_Max>" +
           "<XPrinterResolution_Min>" + std::to_string(min) + "</XPrinterResolution_Min><XPrinterResolution_Max>" +
           std::to_string(max) + "</XPrinterResolution_Max><XJobResolution><SupportList><SubItem>" + v +
           "</SubItem></SupportList></XJobResolution><YJobResolution><SupportList><SubItem>" + v +
           "</SubItem></SupportList></YJobResolution>";
}

TEST(Resolution, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_Resolution());
}

TEST(Resolution, Defaults) {
    EXPECT_EQ(QV_XFireResolution_Min_Get(), -1);
    // Zero here, where the other unset resolutions read -1.
    EXPECT_EQ(QV_XFireResolution_Max_Get(), 0);
    EXPECT_EQ(QV_XPrinterResolution_Min_Get(), -1);
    EXPECT_EQ(QV_XPrinterResolution_Max_Get(), -1);
    EXPECT_THAT(XFireList(), IsEmpty());
    EXPECT_EQ(QV_Resolution().YJobResolution_Min_Get(), -1);
    // Starts at 5 to show that, with a null buffer, the incoming count is ignored and overwritten.
    // An empty Y job list counts as success with 0 items.
    int count = 5;
    EXPECT_TRUE(QV_YJobResolution_SupportList_Get(nullptr, count));
    EXPECT_EQ(count, 0);
}

// Each X value becomes value / old minimum * new minimum in whole numbers. Going from 360 to 720,
// 1440 / 360 * 720 = 2880, and a value that is no multiple of the old minimum loses its remainder
// before it is multiplied.
TEST(Resolution, TheMinimumRescalesEveryXValueDividingFirst) {
    ASSERT_TRUE(Load(QV_Resolution(),
                     "<XFireResolution_Min>360</XFireResolution_Min><XFireResolution_Max><Current>720</Current>"
                     "<SupportList><SubItem>360</SubItem><SubItem>720</SubItem><SubItem>1440</SubItem></SupportList>"
                     "</XFireResolution_Max><XPrinterResolution_Min>360</XPrinterResolution_Min>"
                     "<XPrinterResolution_Max>1440</XPrinterResolution_Max><XJobResolution><SupportList>"
                     "<SubItem>360</SubItem><SubItem>720</SubItem><SubItem>1000</SubItem></SupportList>"
                     "</XJobResolution><YJobResolution><SupportList><SubItem>300</SubItem><SubItem>600</SubItem>"
                     "</SupportList></YJobResolution>"));
    ASSERT_TRUE(QV_XPrinterResolution_Min_Set(720));
    EXPECT_EQ(QV_XFireResolution_Min_Get(), 720);
    EXPECT_EQ(QV_XFireResolution_Max_Get(), 1440);
    EXPECT_THAT(XFireList(), ElementsAre(720, 1440, 2880));
    EXPECT_EQ(QV_XPrinterResolution_Min_Get(), 720);
    EXPECT_EQ(QV_XPrinterResolution_Max_Get(), 2880);
    EXPECT_THAT(XJobList(), ElementsAre(720, 1440, 1440));  // 1000 / 360 = 2, times 720
    // The Y list keeps its loaded values.
    EXPECT_THAT(YJobList(), ElementsAre(300, 600));

    // A second object reads the file back, which shows that the setter saved the rescaled values
    // as well as keeping them in memory.
    CSerialize_Resolution reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    EXPECT_EQ(reloaded.XPrinterResolution_Max_Get(), 2880);
}

// The ratio is old maximum / old minimum, and the new minimum is new maximum / ratio. In the first
// row 720 / 360 = 2, so the new minimum is 1000 / 2 = 500, and 1080 / 360 * 500 = 1500.
TEST(Resolution, TheMaximumRescalesThroughTheMinimum) {
    struct Case {
        int min, max, value, newMax;
        int wantMin, wantMax, wantValue;
    };
    // In the second row the maximum is rescaled like the rest: 1000 / 360 = 2, times 360, gives
    // 720. In the third, 1000 / 300 = 3, times 600, gives 1800, where multiplying first would give
    // 2000.
    const Case cases[] = {
        {360, 720, 1080, 1000, 500, 1000, 1500},  // ratio 2
        {360, 1000, 1000, 720, 360, 720, 720},    // ratio 2: every value falls to a multiple of 360
        {300, 300, 1000, 600, 600, 600, 1800},    // ratio 1, and the division comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newMax);
        CSerialize_Resolution resolution;
        ASSERT_TRUE(Load(resolution, Resolutions(c.min, c.max, c.value)));
        ASSERT_TRUE(resolution.XPrinterResolution_Max_Set(c.newMax));
        EXPECT_EQ(resolution.XPrinterResolution_Min_Get(), c.wantMin);
        EXPECT_EQ(resolution.XPrinterResolution_Max_Get(), c.wantMax);
        EXPECT_EQ(resolution.XFireResolution_Min_Get(), c.wantValue);
        EXPECT_EQ(resolution.XFireResolution_Max_Get(), c.wantValue);
        int fire[2] = {};
        // Room for two items on the way in; the getter lowers it to the one it copied.
        int count = 2;
        ASSERT_TRUE(resolution.XFireResolution_Max_SupportList_Get(fire, count));
        EXPECT_EQ(count, 1);
        EXPECT_EQ(fire[0], c.wantValue);
        std::vector<int> list;
        ASSERT_TRUE(resolution.XJobResolution_SupportList_Get(list));
        EXPECT_THAT(list, ElementsAre(c.wantValue));
        // The vector still holds the X value, so a match on one element also shows that the getter
        // replaces the contents instead of appending.
        ASSERT_TRUE(resolution.YJobResolution_SupportList_Get(list));
        EXPECT_THAT(list, ElementsAre(c.value));
    }
}

TEST(Resolution, ARescaleThatWouldBreakTheValuesChangesNothing) {
    struct Case {
        std::string file;
        // A plain function pointer lets the minimum and maximum setters share one table.
        bool (*set)(int);
        int argument;
        int failures;
    };
    // A minimum of 0 cannot be divided by. INT_MAX / 1 * 2 does not fit an int, and neither does
    // INT_MIN / -1. Setting the maximum to 1 with ratio 2 gives a minimum of 1 / 2 = 0, which is
    // refused at both levels, hence two failures.
    const Case cases[] = {
        {Resolutions(360, 720, 720), QV_XPrinterResolution_Min_Set, 0, 1},
        {Resolutions(360, 720, 720), QV_XPrinterResolution_Min_Set, -360, 1},
        {Resolutions(360, 720, 720), QV_XPrinterResolution_Max_Set, 1, 2},  // a new minimum of 0
        {Resolutions(0, 720, 720), QV_XPrinterResolution_Min_Set, 360, 1},
        {Resolutions(0, 720, 720), QV_XPrinterResolution_Max_Set, 360, 1},
        {Resolutions(720, 360, 720), QV_XPrinterResolution_Max_Set, 360, 1},  // ratio 0
        {Resolutions(1, 720, INT_MAX), QV_XPrinterResolution_Min_Set, 2, 1},
        {Resolutions(-1, 720, INT_MIN), QV_XPrinterResolution_Min_Set, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + std::to_string(c.argument));
        ASSERT_TRUE(Load(QV_Resolution(), c.file));
        // Taken after the load and before the setter, so the comparison at the end covers the
        // whole file text and not just the values read below.
        const std::string before = ReadFile(FileOf(QV_Resolution()));
        const int min = QV_XPrinterResolution_Min_Get();
        const int fireMin = QV_XFireResolution_Min_Get();
        LogCapture log;
        EXPECT_FALSE(c.set(c.argument));
        EXPECT_EQ(log.Take(), Failures(c.failures));
        EXPECT_EQ(QV_XPrinterResolution_Min_Get(), min);
        EXPECT_EQ(QV_XFireResolution_Min_Get(), fireMin);
        EXPECT_EQ(ReadFile(FileOf(QV_Resolution())), before);
    }
}

// With a fire minimum of 600, the stored 300 is hidden and 600 itself stays, so the bound is
// inclusive.
TEST(Resolution, XJobListHoldsOnlyWhatTheFireMinimumAllows) {
    ASSERT_TRUE(Load(QV_Resolution(),
                     "<XFireResolution_Min>600</XFireResolution_Min><XJobResolution><SupportList>"
                     "<SubItem>300</SubItem><SubItem>600</SubItem><SubItem>1200</SubItem>"
                     "</SupportList></XJobResolution>"));
    int count = 0;
    ASSERT_TRUE(QV_XJobResolution_SupportList_Get(nullptr, count));
    EXPECT_EQ(count, 2);
    std::vector<int> list(3, 0);
    // One slot for two items: the call fails and leaves the buffer alone, but writes the needed
    // count, so the next call can reuse it directly.
    count = 1;
    EXPECT_FALSE(QV_XJobResolution_SupportList_Get(list.data(), count));
    EXPECT_EQ(count, 2);
    EXPECT_THAT(list, ElementsAre(0, 0, 0));
    ASSERT_TRUE(QV_XJobResolution_SupportList_Get(list.data(), count));
    EXPECT_THAT(list, ElementsAre(600, 1200, 0));

    ASSERT_TRUE(Load(QV_Resolution(), "<XFireResolution_Min>2000</XFireResolution_Min>"));
    LogCapture log;
    // When no value qualifies the call fails even with a buffer at hand, and count keeps its 7.
    // The Y job list differs: there an empty list succeeds.
    count = 7;
    EXPECT_FALSE(QV_XJobResolution_SupportList_Get(list.data(), count));
    EXPECT_EQ(count, 7);
    EXPECT_EQ(log.Take(), Failures(2));
}

// Unknown elements are logged and skipped. A repeated SupportList replaces the earlier one for the
// X job list, but adds to it for the Y job and X fire lists.
TEST(Resolution, ReadsTolerantly) {
    LogCapture log;
    ASSERT_TRUE(Load(QV_Resolution(),
                     "<Other/><XJobResolution><SupportList><SubItem>1</SubItem></SupportList><x/>"
                     "<SupportList><SubItem>2</SubItem><y/></SupportList></XJobResolution>"
                     "<YJobResolution><SupportList><SubItem>3</SubItem></SupportList>"
                     "<SupportList><SubItem>4</SubItem></SupportList></YJobResolution>"
                     "<XFireResolution_Max><z/><SupportList><SubItem>5</SubItem></SupportList>"
                     "<SupportList><SubItem>6</SubItem></SupportList></XFireResolution_Max>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name = Other", "node name : x", "node name : y", "node name : z"));
    EXPECT_THAT(XJobList(), ElementsAre(2));
    EXPECT_THAT(YJobList(), ElementsAre(3, 4));
    EXPECT_THAT(XFireList(), ElementsAre(5, 6));
    EXPECT_EQ(QV_Resolution().YJobResolution_Min_Get(), 3);

    // Tolerance ends at the numbers: text after the digits fails the load.
    EXPECT_FALSE(Load(QV_Resolution(),
                      "<YJobResolution><SupportList><SubItem>7x</SubItem></SupportList>"
                      "</YJobResolution>"));
}

TEST(Resolution, WritesEveryElement) {
    // The file starts out empty, so what is read back comes from the setter's save, which writes
    // the whole object: unset numbers as -1 and empty lists as empty elements.
    WriteXml(FileOf(QV_Resolution()), "");
    ASSERT_TRUE(QV_XFireResolution_Max_Set(720));
    EXPECT_EQ(ReadXml(FileOf(QV_Resolution())),
              "<XFireResolution_Min>-1</XFireResolution_Min><XFireResolution_Max><Current>720</Current>"
              "<SupportList/></XFireResolution_Max><XPrinterResolution_Min>-1</XPrinterResolution_Min>"
              "<XPrinterResolution_Max>-1</XPrinterResolution_Max><XJobResolution><SupportList/></XJobResolution>"
              "<YJobResolution><SupportList/></YJobResolution>");
}

}  // namespace
}  // namespace test
