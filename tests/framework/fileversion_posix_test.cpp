/*
 * Checks that the version functions do not follow a symbolic link to a folder: stamping succeeds
 * with nothing changed, and the search finds no copy and gives -1.
 */
#include "quorvel/framework/quorvel_o_fileversion.h"
#include "support/test.h"

namespace test {
namespace {

TEST(FileVersion, StampsNothingBehindALinkToAFolder) {
    const std::string copy = "<Config Version=\"3\"><EnableUV>true</EnableUV></Config>";
    WriteFile("elsewhere/GlobalBasicConfig.xml", copy);
    fs::create_directories("printers");
    // The target is relative to the folder that holds the link.
    fs::create_directory_symlink("../elsewhere", "printers/linked");
    EXPECT_TRUE(QV_FileVersion_SetVersion("printers", "GlobalBasicConfig.xml", 12));
    EXPECT_EQ(ReadFile("elsewhere/GlobalBasicConfig.xml"), copy);
    EXPECT_EQ(QV_FileVersion_GetMaxVersion("printers", "GlobalBasicConfig.xml"), -1);
}

}  // namespace
}  // namespace test
