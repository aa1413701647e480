/*
 * Checks that start-up gives up when one of four layout files is missing or cannot be read. The
 * tests run once for each file name: they install the sample printer, spoil that one file and then
 * start.
 */
#include <string>

#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

/// Each of these files must load for start-up to go on.
class LayoutStartUp : public testing::TestWithParam<std::string> {};

TEST_P(LayoutStartUp, StopsWhenAFileIsMissing) {
    // Installed before the start so that there is a file to remove; start-up must then find it
    // gone.
    InstallSamplePrinter();
    fs::remove(SampleFile(GetParam()));
    LogCapture log;
    EXPECT_FALSE(StartSamplePrinter());
    // The log has to name the file, or the user could not tell which one stopped the start.
    EXPECT_THAT(log.Take(), Contains(HasSubstr(GetParam())));
}

TEST_P(LayoutStartUp, StopsWhenAFileIsDamaged) {
    InstallSamplePrinter();
    // One text spoils all four files, because it has an element for each of their readers with "x"
    // where a number belongs.
    WriteXml(SampleFile(GetParam()),
             "<CartUnitInfo_Array><SubItem UnitId='x'/></CartUnitInfo_Array>"
             "<HeadLayoutInfo_Array><SubItem UnitId='x'/></HeadLayoutInfo_Array>"
             "<XFireResolution_Min>x</XFireResolution_Min><ColorGroupInfo_Array>"
             "<SubItem><UnitInfo_Array><SubItem UnitId='x'/></UnitInfo_Array></SubItem>"
             "</ColorGroupInfo_Array>");
    EXPECT_FALSE(StartSamplePrinter());
    // A damaged file is not set aside under another extension: for CartUnitInfo.xml there must be
    // no CartUnitInfo.damaged.
    EXPECT_FALSE(fs::exists(SampleFile(fs::path(GetParam()).replace_extension(".damaged").string())));
}

INSTANTIATE_TEST_SUITE_P(Files, LayoutStartUp,
                         testing::Values("ResolutionOption.xml", "CartUnitInfo.xml", "ColorGroupInfo.xml",
                                         "HeadLayoutInfo.xml"));

}  // namespace
}  // namespace test
