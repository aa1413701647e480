/*
 * Checks the colour densities and ink sizes kept by CSerialize_ColorDensityParam, through the
 * shared instance and through a local object filled from XML. Densities form a list searched by
 * colour, with 100 as the answer for a colour that has no entry; a setter changes the matching
 * entry or adds one, and saves.
 */
#include "quorvel/job/quorvel_o_colordensityparam.h"
#include "support/test.h"

namespace test {
namespace {

TEST(ColorDensityParam, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_ColorDensityParam());
}

TEST(ColorDensityParam, AColourWithoutAnEntryHas100) {
    // Starts from nonzero sizes so that the zeros below must have been written by the getter.
    SInkSize size{1, 2, 3};
    ASSERT_TRUE(QV_ColorDensityParam_InkSize_Get(size));
    EXPECT_EQ(size.Small_pl + size.Middle_pl + size.Big_pl, 0);
    EXPECT_EQ(QV_ColorDensityParam_ColorDensity_Get(EColorCode::K), 100);

    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(QV_ColorDensityParam_ColorDensity_Get(EColorCode::W), 80);
    EXPECT_EQ(QV_ColorDensityParam_ColorDensity_Get(EColorCode::Lc), 100);
    // Lc has no entry yet and is appended at the end, while C is changed in place at the front.
    ASSERT_TRUE(QV_ColorDensityParam_ColorDensity_Set(EColorCode::Lc, 60));
    ASSERT_TRUE(QV_ColorDensityParam_ColorDensity_Set(EColorCode::C, 90));
    EXPECT_THAT(
        ReadXml(SampleFile("ColorDensityParam.xml")),
        HasSubstr("<SubItem ColorCode=\"C\" ColorDensity=\"90\"/><SubItem ColorCode=\"K\" ColorDensity=\"100\"/>"
                  "<SubItem ColorCode=\"W\" ColorDensity=\"80\"/><SubItem ColorCode=\"Lc\" ColorDensity=\"60\"/>"
                  "</ColorDensityParam_Array>"));
}

TEST(ColorDensityParam, TheFirstEntryOfAColourCounts) {
    CSerialize_ColorDensityParam density;
    LogCapture log;
    // The unknown code Q becomes None but keeps its density of 40, and M, which lacks a
    // ColorDensity, reads as 100.
    ASSERT_TRUE(Load(density,
                     "<ColorDensityParam_Array><SubItem ColorCode='K' ColorDensity='70'/>"
                     "<SubItem ColorCode='K' ColorDensity='50'/><SubItem ColorCode='Q' ColorDensity='40' x='1'/>"
                     "<SubItem ColorCode='M'/><y/></ColorDensityParam_Array>"
                     "<SInkSize><Small_pl>4.5</Small_pl><Huge_pl>1</Huge_pl></SInkSize><z/>"));
    EXPECT_THAT(log.Take(), ElementsAre("can not match the enum string : Q", "attribute name = x", "node name : y",
                                        "attribute name = Huge_pl", "node name : z"));
    EXPECT_EQ(density.ColorDensity_Get(EColorCode::K), 70);
    EXPECT_EQ(density.ColorDensity_Get(EColorCode::None), 40);
    EXPECT_EQ(density.ColorDensity_Get(EColorCode::M), 100);
    EXPECT_EQ(density.InkSize_Get().Small_pl, 4.5F);
    EXPECT_EQ(density.InkSize_Get().Big_pl, 0.0F);
    // Only the first K entry changes, from 70 to 65; the second stays at 50 in the saved file.
    ASSERT_TRUE(density.ColorDensity_Set(EColorCode::K, 65));
    EXPECT_THAT(ReadXml(FileOf(density)),
                HasSubstr("ColorDensity=\"65\"/><SubItem ColorCode=\"K\" ColorDensity=\"50\""));

    EXPECT_FALSE(Load(density, "<SInkSize><Big_pl>big</Big_pl></SInkSize>"));
}

}  // namespace
}  // namespace test
