/*
 * Checks how the two automatic cleaning settings, before and during printing, are read, changed
 * and saved. The QV_ functions work on a shared object that saves on each Set, and a second object
 * reads the file again to show what reached the disk. Other tests load short XML texts into an
 * object of their own. The structures are packed, so fields go through Copy before a check, and
 * whole structures are compared byte by byte.
 */
#include <cstring>

#include "quorvel/maintenance/serialize_pwcautoclean.h"
#include "support/test.h"

namespace test {
namespace {

/// A field of a packed structure, which a reference could not reach safely.
template <class T>
T Copy(T value) {
    return value;
}

// Looks at the bytes rather than the fields, so a field added later is covered as well. This works
// because a packed structure has no padding, whose bytes could be anything.
bool IsZero(const auto& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    return std::all_of(bytes, bytes + sizeof value, [](unsigned char byte) { return byte == 0; });
}

TEST(PWCAutoClean, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_PWCAutoClean());
}

TEST(PWCAutoClean, WithoutAFileEverythingIsZero) {
    ASSERT_TRUE(StartSamplePrinter());
    // Removed after the start, and read by a new object, so the settings that the shared object
    // loaded earlier cannot hide the missing file.
    fs::remove(SampleFile("PWCAutoClean.xml"));
    CSerialize_PWCAutoClean clean;
    // A missing file is no error: the read succeeds and leaves zeros.
    ASSERT_TRUE(clean.Deserialize());
    EXPECT_TRUE(IsZero(clean.AutoCleanParam_BeforePrint_Get()));
    EXPECT_TRUE(IsZero(clean.AutoCleanParam_WhenPrint_Get()));
}

TEST(PWCAutoClean, SettingsReadBackWhole) {
    ASSERT_TRUE(StartSamplePrinter());
    SAutoCleanParam_WhenPrint when{};
    ASSERT_TRUE(QV_PWCAutoClean_AutoCleanParam_WhenPrint_Get(when));
    // The sample's value is not zero, so the values set below replace real ones.
    EXPECT_EQ(Copy(when.PassInterval), 40);
    // The negative numbers and the unsigned ones with the top bit set would be changed by a text
    // conversion of the wrong sign or width.
    when = {true, EAutoCleanType::Clean, -3, {{{-1, 2, 3}, 0xFFFFFFFF}, 5, -6, 0x80000000, 8}, 12};
    const SAutoCleanParam_BeforePrint before{false, EAutoCleanType::Spit, 2, {{{9, 8, 7}, 6}, 5, 4, 3, 2}};
    ASSERT_TRUE(QV_PWCAutoClean_AutoCleanParam_WhenPrint_Set(when));
    ASSERT_TRUE(QV_PWCAutoClean_AutoCleanParam_BeforePrint_Set(before));
    // A new object has just the file to go by, so equal bytes show that both Set calls saved and
    // that the second did not undo the first.
    CSerialize_PWCAutoClean reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    EXPECT_EQ(std::memcmp(&reloaded.AutoCleanParam_WhenPrint_Get(), &when, sizeof when), 0);
    EXPECT_EQ(std::memcmp(&reloaded.AutoCleanParam_BeforePrint_Get(), &before, sizeof before), 0);
}

TEST(PWCAutoClean, ReadsEachSettingFromZero) {
    CSerialize_PWCAutoClean clean;
    LogCapture log;
    // Unknown elements stand at each level, and one type has the wrong case. None of them makes
    // the load fail; each leaves a record, in the order of the text.
    ASSERT_TRUE(Load(clean,
                     "<Odd/><AutoCleanParam_WhenPrint><Enable>true</Enable><PassInterval>9</PassInterval>"
                     "<PWCSpitParam><Duration_ms>4</Duration_ms></PWCSpitParam>"
                     "<AutoCleanType>clean</AutoCleanType><x/></AutoCleanParam_WhenPrint>"
                     "<AutoCleanParam_BeforePrint><Clean_SubItemIndex>3</Clean_SubItemIndex>"
                     "<PWCSpitParam><InkTrayHeight_pulse>4</InkTrayHeight_pulse><y/></PWCSpitParam>"
                     "<PWCSpitParam a=\"1\"><SpitPosition_pixel>5</SpitPosition_pixel></PWCSpitParam>"
                     "</AutoCleanParam_BeforePrint>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name = Odd", "can not match the enum string : clean", "node name = x",
                                        "node name : y"));
    const SAutoCleanParam_WhenPrint when = clean.AutoCleanParam_WhenPrint_Get();
    EXPECT_TRUE(when.Enable);
    // Texts of types are compared with regard to case: "clean" matches nothing and gives None.
    EXPECT_EQ(Copy(when.AutoCleanType), EAutoCleanType::None);
    EXPECT_EQ(Copy(when.PassInterval), 9);
    EXPECT_EQ(Copy(when.PWCSpitParam.Duration_ms), 4);
    const SAutoCleanParam_BeforePrint before = clean.AutoCleanParam_BeforePrint_Get();
    EXPECT_EQ(Copy(before.Clean_SubItemIndex), 3);
    // The second PWCSpitParam starts again from zero, so the 4 of the first is lost and just the 5
    // remains. The fields around it, such as the index 3, are kept.
    EXPECT_EQ(Copy(before.PWCSpitParam.InkTrayHeight_pulse), 0);
    EXPECT_EQ(Copy(before.PWCSpitParam.SpitPosition_pixel), 5);

    // An empty element also counts as a new start and clears the 9 read before.
    ASSERT_TRUE(Load(clean, "<AutoCleanParam_WhenPrint/>"));
    EXPECT_TRUE(IsZero(clean.AutoCleanParam_WhenPrint_Get()));
    // A number must be the whole text; "4a" is not read as 4, and the load fails.
    EXPECT_FALSE(Load(clean, "<AutoCleanParam_WhenPrint><PassInterval>4a</PassInterval></AutoCleanParam_WhenPrint>"));
}

TEST(PWCAutoClean, AFailedSaveKeepsTheSettingInMemory) {
    ASSERT_TRUE(StartSamplePrinter());
    BlockSaves(*QV_PWCAutoClean());
    SAutoCleanParam_BeforePrint before{};
    // A value without a text, which cannot be written as XML. It gives the first "failure"; the
    // blocked save and the Set call give the other two records.
    before.AutoCleanType = EAutoCleanType{7};
    LogCapture log;
    EXPECT_FALSE(QV_PWCAutoClean_AutoCleanParam_BeforePrint_Set(before));
    EXPECT_THAT(log.Take(), ElementsAre("failure", CannotSave(), "failure"));  // the type has no text
    SAutoCleanParam_BeforePrint held{};
    // The value is stored before the save and not taken back, so after a failed Set memory and
    // file can differ.
    EXPECT_TRUE(QV_PWCAutoClean_AutoCleanParam_BeforePrint_Get(held));
    EXPECT_EQ(Copy(held.AutoCleanType), EAutoCleanType{7});
}

}  // namespace
}  // namespace test
