// Loading and saving, through the smallest serializer.
#include <climits>

#include "quorvel/framework/serialize_specialconfig.h"
#include "support/test.h"
#include "tamcommon/configcontentconvert.h"
#include "tamrapidxml/xmlnodes.h"

namespace test {
namespace {

// The count is taken by value and run down, so zero or a negative number gives an empty text.
std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

TEST(XmlFile, EveryTextReadsBackAsStored) {
    using namespace std::string_literals;
    CSerialize_SpecialConfig config;
    ASSERT_TRUE(Load(config, ""));
    // The s suffix keeps the length, so "a\0b" stays three characters where a plain literal would
    // end at the zero. An XML reader may turn "\r\n" into "\n", and 0xFF is not valid UTF-8, so
    // these survive only if the writer encodes them.
    for (const std::string& text :
         {"  both ends "s, " "s, "\t\r\n"s, "a\r\nb"s, "<&>\"'&amp;]]>"s, "\xE4\xB8\xAD"s, "\xFF\x01"s, "a\0b"s, ""s}) {
        ASSERT_TRUE(config.PreviousTimeStr_Set(text));
        // Nothing calls Serialize here: the setter itself has saved, and a new object gets the
        // value from the file.
        CSerialize_SpecialConfig read;
        ASSERT_TRUE(read.Deserialize());
        EXPECT_EQ(read.PreviousTimeStr_Get(), text);
    }
}

TEST(XmlFile, ReadsWhatAnEditorMayLeaveAndKeepsTheVersion) {
    CSerialize_SpecialConfig config;
    WriteFile(FileOf(config),
              "\xEF\xBB\xBF<?xml version='1.0'?><!DOCTYPE Any [<!ELEMENT Any ANY>]><!-- c --><Any Version='7'>stray"
              "<UserId>1<!-- c -->2</UserId><PreviousTimeStr><![CDATA[<x>]]></PreviousTimeStr></Any>");
    LogCapture log;
    ASSERT_TRUE(config.Deserialize());
    EXPECT_THAT(log.Take(), IsEmpty());
    // The comment splits the number into two text nodes, "1" and "2", which must be joined before
    // the conversion.
    EXPECT_EQ(config.UserId_Get(), 12);
    EXPECT_EQ(config.PreviousTimeStr_Get(), "<x>");
    ASSERT_TRUE(config.Serialize());
    EXPECT_THAT(ReadFile(FileOf(config)), HasSubstr("<Config Version=\"7\">"));

    ASSERT_TRUE(Load(config, ""));
    // The 7 of the earlier file must not linger in the object after another load.
    EXPECT_EQ(config.CSerialize_Base::Version_Get(), 0);
}

TEST(XmlFile, ABrokenFileIsAFailedLoadWithOneRecord) {
    CSerialize_SpecialConfig config;
    LogCapture log;
    Texts files = {"",      std::string(512, '\0'), "\x89PNG\r\n", "<a><UserId>1</UserId>", "<a>1</b>", "<!-- -->",
                   "<a b='"};
    // Each of these nests deep enough to overflow the parser's stack, and most pretend not to.
    for (const char* level : {"<a>", "<a b='/>'>", "<a><!--</a>-->", "<a><![CDATA[</a>]]>", "<a><?p ></a>?>", "<a='>",
                              "<a '='/>'>", "<a><!DOCTYPE a [></a>]>"}) {
        // At 200,000 levels, "<a>" alone makes 600,000 bytes. The other forms hide an end of the
        // element in a quoted value, comment or similar, where a simple count of tags would
        // believe it and miss the depth.
        files.push_back(Repeat(level, 200000));
    }
    for (const std::string& bytes : files) {
        WriteFile(FileOf(config), bytes);
        EXPECT_FALSE(config.Deserialize()) << bytes.substr(0, 40);
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(config.XmlFilePath_Get())));
    }

    WriteFile(FileOf(config), "<a\n>\n<UserId\n>1</UserId>\n<b></c>\n</a>");
    EXPECT_FALSE(config.Deserialize());
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("line 5")));

    fs::remove(FileOf(config));
    fs::create_directory(FileOf(config));
    EXPECT_FALSE(config.Deserialize()) << "a folder in the file's place is not an absent file";
}

/// A host's own file, whose reader goes on past a number that it cannot read.
class CForgiving : public CSerialize_Base {
protected:
    std::string XmlFileName() override { return "Forgiving.xml"; }
    bool Write_SubNode(tam::XmlDocument&, tam::XmlNode*) override { return true; }
    // It swallows the exception and reports success, so the load cannot learn of the bad number
    // from this method.
    bool Read_SubNode(tam::XmlNode* node) override {
        try {
            CConfigContentConvert::string_as_T<int>(std::string(tam::Text(node)));
        } catch (const std::exception&) {
        }
        return true;
    }
};

TEST(XmlFile, AMalformedNumberFailsTheLoadAlsoWhereTheReaderGoesOn) {
    CForgiving forgiving;
    LogCapture log;
    EXPECT_FALSE(Load(forgiving, "<A>1</A><B>x</B><C>2</C>"));
    const Texts records = log.Take();
    // The conversion logs two records and the load a third, which names the element; the count is
    // asserted first because the lines below index into the list.
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0], "string : x");
    EXPECT_THAT(records[2], testing::AllOf(CannotLoad(), HasSubstr("<B>")));

    EXPECT_THROW(CConfigContentConvert::string_as_T<int>("y"), std::exception);
    EXPECT_TRUE(Load(forgiving, "<A>1</A>")) << "a conversion outside the load is none of its business";
}

TEST(XmlFile, ASaveNeedsItsFolderAndAnyNameWillDo) {
    CSerialize_SpecialConfig config;
    // The literal is split because a hex escape takes every hex digit that follows: "\xBC" and the
    // "c" of "cker" would run together.
    const std::string path =
        "Dr\xC3\xBC"
        "cker \xE4\xB8\xAD/a.xml";
    LogCapture log;
    EXPECT_FALSE(config.Serialize(path));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(path)));
    // A failed save neither creates the missing folder nor leaves a temporary file.
    EXPECT_THAT(ListFolder("."), IsEmpty());

    fs::create_directory(PathOf(path).parent_path());
    EXPECT_TRUE(config.Serialize(path));
    EXPECT_THAT(ListFolder(PathOf(path).parent_path()), ElementsAre("a.xml"));
}

TEST(XmlFile, EncodedIntegersDecode) {
    // Zero must change as well, which a mere multiplication would not achieve, and both ends of
    // the range must come back without loss.
    for (const int value : {0, 1, -1, 600, INT_MIN, INT_MAX}) {
        EXPECT_NE(CSerialize_Base::Encrypt_Int32(value), value);
        EXPECT_EQ(CSerialize_Base::Decrypt_Int32(CSerialize_Base::Encrypt_Int32(value)), value);
    }
}

}  // namespace
}  // namespace test
