/*
 * Checks colour lists, names in several languages, message queues and the log's fallback output
 * through their public calls. The current language is one setting shared by the process: what is
 * set through the property object is what the free getter returns, and the test expects English
 * before anything sets it.
 */
#include <thread>

#include "brenniccommon/bnhelper.h"
#include "marrowin/messages.h"
#include "ombrix/stringresourcenode.h"
#include "quorvel/framework/enums.h"
#include "support/test.h"
#include "tamrapidxml/rapidxmlfile.h"
#include "tamrapidxml/xmlnodes.h"

namespace test {
namespace {

TEST(ColorSet, TakesTheLongestMatch) {
    using enum EColorCode;
    std::vector<EColorCode> colors;
    // W and G are codes themselves, so taking the shorter match would leave a stray "p" after W;
    // the longer code has to be tried first.
    EXPECT_TRUE(CBNHelper::ColorModeString_2_ColorCodeList("WpWGrGLlkSp2", colors));
    EXPECT_THAT(colors, ElementsAre(Wp, W, Gr, G, Llk, Sp2));
    for (const std::string_view text : kEnumTexts<EColorMode>) {
        EXPECT_EQ(CBNHelper::ColorModeString_2_ColorCodeList(std::string(text), colors), text != "None") << text;
    }
    // The list still holds the colours of an earlier text; a failure at "x" must empty it and not
    // leave Y and M in it.
    EXPECT_FALSE(CBNHelper::ColorModeString_2_ColorCodeList("YMx", colors));
    EXPECT_THAT(colors, IsEmpty());
}

TEST(Language, ANameKeepsOneTextForEach) {
    EXPECT_EQ(OX_NoneImportProperty_LanguageType_Get(), ELanguageType::English);
    EXPECT_TRUE(OX_NoneImportProperty()->LanguageType_Set(ELanguageType::German));
    EXPECT_FALSE(OX_NoneImportProperty()->LanguageType_Set(ELanguageType{99}));
    EXPECT_EQ(OX_NoneImportProperty_LanguageType_Get(), ELanguageType::German);

    CStringResourceNode name;
    EXPECT_TRUE(name.String_Set("Wipe", ELanguageType::English));
    EXPECT_TRUE(name.String_Set(" Wischen", ELanguageType::German));
    EXPECT_FALSE(name.String_Set("?", ELanguageType::None));
    tam::XmlDocument doc;
    ASSERT_TRUE(name.Serialize(doc, &doc, CStringResourceNode::Serialize_Tag_Get()));
    WriteFile("name.xml", tam::Print(doc.first_node()));

    CStringResourceNode read;
    // French is set before the load and missing from the file, so the empty text afterwards shows
    // that Deserialize replaces the names and does not merge them.
    read.String_Set("Essuyer", ELanguageType::French);
    ASSERT_TRUE(read.Deserialize(RapidXmlFile("name.xml").first_node()));
    EXPECT_EQ(read.String_Get(ELanguageType::English), "Wipe");
    EXPECT_EQ(read.String_Get(ELanguageType::German), " Wischen");
    EXPECT_EQ(read.String_Get(ELanguageType::French), "");
}

TEST(Messages, ReachEveryQueueThatExists) {
    EXPECT_TRUE(MW_PostMessage(1, 0, 0));
    CMessageQueue first;
    CMessageQueue second;
    const std::jthread sender([] { MW_PostMessage(2, 3, -4); });
    // The message posted before the queues existed is not kept for them: the first one taken is 2,
    // not 1. The wait covers the start of the sender's thread.
    EXPECT_EQ(first.Take(std::chrono::seconds(60)), (SMessage{2, 3, -4}));
    EXPECT_EQ(second.Take(), (SMessage{2, 3, -4}));
    EXPECT_EQ(first.Take(), std::nullopt);
}

TEST(Log, GoesToStandardErrorWhileNoSinkIsAttached) {
    testing::internal::CaptureStderr();
    {
        // The capture ends with this block, so only the second record may reach standard error.
        const LogCapture log;
        CEnumHelper::String2Enum<EColorCode>("attached");
    }
    CEnumHelper::String2Enum<EColorCode>("detached");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, StartsWith("[error] can not match the enum string : detached"));
    EXPECT_THAT(printed, HasSubstr("CEnumHelper::String2Enum("));
    EXPECT_THAT(printed, HasSubstr("enumhelper.h:"));
}

}  // namespace
}  // namespace test
