/*
 * Checks how start-up treats the overlap information file: it may be missing, and unknown content
 * does not stop it, but XML that does not parse or a malformed number does. The file is read while
 * the printer starts, so each test puts it in place beforehand.
 */
#include "support/test.h"

namespace test {
namespace {

bool StartWithOverlapInfo(std::string_view body) {
    // The sample goes in first, so that the body written next replaces its file.
    InstallSamplePrinter();
    WriteXml("AssemblyData/Variable/Cali_OverlapInfo.xml", body);
    return StartSamplePrinter();
}

TEST(OverlapInfo, OnlyUnknownAttributesAreLogged) {
    LogCapture log;
    EXPECT_TRUE(StartWithOverlapInfo(
        "<OverlapInfo UnitId='x'/><OverlapInfo_Array><a/><OverlapInfo UnitId='2' b='1'/></OverlapInfo_Array>"));
    // The OverlapInfo outside the array is skipped without its UnitId being read, so the x there
    // does no harm.
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("PrinterType"), "attribute name = b"));
}

TEST(OverlapInfo, AMalformedNumberEndsStartUp) {
    EXPECT_FALSE(StartWithOverlapInfo("<OverlapInfo_Array><OverlapInfo CaliTop='1.5'/></OverlapInfo_Array>"));
}

TEST(OverlapInfo, AFileThatDoesNotParseEndsStartUpAndIsNamed) {
    InstallSamplePrinter();
    WriteFile("AssemblyData/Variable/Cali_OverlapInfo.xml", "<Config><OverlapInfo_Array></Config>");
    LogCapture log;
    EXPECT_FALSE(StartSamplePrinter());
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("PrinterType"), HasSubstr("Cali_OverlapInfo.xml"), "failure",
                                        "failure", "failure"));
}

TEST(OverlapInfo, NeedNotExist) {
    InstallSamplePrinter();
    fs::remove("AssemblyData/Variable/Cali_OverlapInfo.xml");
    EXPECT_TRUE(StartSamplePrinter());
}

}  // namespace
}  // namespace test
