/*
 * Checks the conversions between text and numbers, bools, enums, wide strings and element buffers,
 * each by its result and, where a LogCapture is held, by the records it logs. Take hands out only
 * what was logged since the previous Take, so a loop that checks records calls it once per text.
 * The number tests set refused texts beside accepted ones at the limits of a type, and the round
 * trips write a value and require the same one back.
 */
#include <cstdint>  // first: Boost's parameters.hpp uses uint8_t without including it

#include <bit>
#include <boost/convert/parameters.hpp>
#include <climits>
#include <cmath>
#include <locale>
#include <random>

#include "quorvel/framework/enums.h"
#include "support/test.h"
#include "tamcommon/configcontentconvert.h"
#include "tamcommon/sbufferdata.h"
#include "tamcommon/stringutils.h"

namespace test {
namespace {

using Convert = CConfigContentConvert;
using boost::cnv::base;

TEST(Convert, ReadsOnlyTextsThatAreWhollyOneNumber) {
    LogCapture log;
    // The first element spells out std::pair because the list's type is deduced from it alone; the
    // braced ones convert to it. "08" must give 8: a reader that took the leading zero for octal
    // would stop at the 8.
    for (const auto& [text, value] :
         {std::pair{"12", 12}, {" \n12", 12}, {"+7", 7}, {"-2147483648", INT_MIN}, {"08", 8}}) {
        EXPECT_EQ(Convert::string_as_T<int>(text), value);
    }
    EXPECT_EQ(Convert::string_as_T<float>(" +1.5e2"), 150);
    EXPECT_EQ(Convert::string_as_T<unsigned>("4294967295"), UINT_MAX);
    EXPECT_THAT(log.Take(), IsEmpty());

    for (const std::string text : {"", " ", "12 ", "12.5", "0x10", "1,2", "2147483648", "-"}) {
        EXPECT_THROW(Convert::string_as_T<int>(text), std::exception) << text;
        EXPECT_THAT(log.Take(), ElementsAre("string : " + text,
                                            "Attempted to access the value of an uninitialized optional object."));
    }
    for (const char* text : {"nan", "inf", "-infinity", "1e39", "1,5", "1.5mm", "1e"}) {
        EXPECT_THROW(Convert::string_as_T<float>(text), std::exception) << text;
    }
    // A reader that wraps modulo 2^32 would accept the negative texts: "-1" would become
    // 4294967295 and " -4294967295" would become 1.
    for (const char* text : {"4294967296", "-1", " -4294967295"}) {
        EXPECT_THROW(Convert::string_as_T<unsigned>(text), std::exception) << text;
    }
}

TEST(Convert, RealsReadBackBitForBitInAnyLocale) {
    // A stream under this locale prints 100000.5 as "100.000,5", so a conversion that consults the
    // global locale fails the checks below.
    struct Continental : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale::global(std::locale(std::locale::classic(), new Continental));
    EXPECT_EQ(Convert::T_as_string(100000.5F), "100000.5");
    EXPECT_EQ(Convert::string_as_T<double>(" 1.500"), 1.5);
    // Seven is the least number of decimals, not the most: -12 is filled up with zeros, while the
    // loop below needs tiny values to read back exactly, which seven decimals cannot give.
    EXPECT_EQ(Convert::Double_2_String(-12, 7, 11), "-12.0000000");
    // -0.0 == 0.0 holds, so only the sign bit shows whether the minus survived.
    EXPECT_TRUE(std::signbit(Convert::string_as_T<float>(Convert::T_as_string(-0.0F))));

    std::mt19937_64 random(1);
    for (int i = 0; i < 20000; ++i) {
        const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Even rounds take any bit pattern of a double, odd ones a third of a float, whose digits
        // fill a double at ordinary sizes. NaN is skipped below because it is unequal even to
        // itself.
        const auto wide = i % 2 == 0 ? std::bit_cast<double>(random()) : single / 3.0;
        if (!std::isfinite(single) || !std::isfinite(wide)) continue;
        ASSERT_EQ(Convert::string_as_T<float>(Convert::T_as_string(single)), single);
        ASSERT_EQ(Convert::string_as_T<double>(Convert::T_as_string(wide)), wide);
        ASSERT_EQ(Convert::string_as_T<double>(Convert::Double_2_String(wide, 7, 11)), wide);
    }
}

TEST(Convert, Bools) {
    LogCapture log;
    for (const char* text : {"true", "TRUE", "True", "1"}) EXPECT_TRUE(Convert::string_as_T<bool>(text));
    for (const char* text : {"false", "False", "0"}) EXPECT_FALSE(Convert::string_as_T<bool>(text));
    EXPECT_THAT(log.Take(), IsEmpty());
    // Unlike a number, an unreadable bool does not throw: it gives false and leaves one record.
    EXPECT_FALSE(Convert::string_as_T<bool>("yes"));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("yes")));
}

TEST(Convert, IntegersInAWidthAndBase) {
    EXPECT_EQ(Convert::Int32_2_String(0xAB, 4, base::hex), "00AB");
    // The width counts digits without the sign, so -5 in width 2 takes three characters; a longer
    // number is not cut.
    EXPECT_EQ(Convert::Int32_2_String(-5, 2, base::dec), "-05");
    EXPECT_EQ(Convert::Int32_2_String(123, 2, base::dec), "123");
    for (const char* text : {"d4", "D4", "0xd4", "0XD4"}) EXPECT_EQ(Convert::String_2_Int32(text, base::hex), 0xD4);
    for (const int value : {INT_MIN, -1, INT_MAX}) {
        EXPECT_EQ(Convert::String_2_Int32(Convert::Int32_2_String(value, 1, base::hex), base::hex), value);
    }
    EXPECT_THROW(Convert::String_2_Int32("G", base::hex), std::exception);
    EXPECT_THROW(Convert::String_2_Int32("A", base::dec), std::exception);
}

TEST(EnumHelper, MatchesExactlyAndFallsBackToNone) {
    LogCapture log;
    EXPECT_EQ(CEnumHelper::String2Enum<EColorCode>("Sp9"), EColorCode{30});
    EXPECT_EQ(CEnumHelper::Enum2String_Eng(EColorCode::Sp9), "Sp9");
    EXPECT_EQ(CEnumHelper::String2Enum<EColorCode>(static_cast<const char*>(nullptr)), EColorCode{-1});
    EXPECT_THAT(log.Take(), IsEmpty());
    for (const std::string text : {"y", "Y ", ""}) {
        EXPECT_EQ(CEnumHelper::String2Enum<EColorCode>(text), EColorCode::None);
        EXPECT_THAT(log.Take(), ElementsAre("can not match the enum string : " + text));
    }
    EXPECT_EQ(CEnumHelper::Enum2String_Eng(EColorCode{31}), "");
    EXPECT_EQ(CEnumHelper::Enum2String_Eng(EColorCode{-1}), "");
    EXPECT_EQ(log.Take(), Failures(2));
}

TEST(StringUtils, SplitsAndWidens) {
    Texts pieces;
    EXPECT_TRUE(StringUtils::Split_CharSeparator("", ",", pieces, false, true));
    EXPECT_TRUE(StringUtils::Split_CharSeparator("1,, 2", ",", pieces, false, true));
    // Split appends to the vector without clearing it, so the last check sees the pieces of all
    // three calls. The empty text adds none; with the flags turned round, the empty piece and the
    // space before 4 are dropped.
    EXPECT_TRUE(StringUtils::Split_CharSeparator("3,, 4", ",", pieces, true, false));
    EXPECT_THAT(pieces, ElementsAre("1", "", " 2", "3", "4"));

    std::string narrow;
    std::wstring wide;
    EXPECT_TRUE(StringUtils::wstring_2_string(L"\u00E9\u4E2D\U0001F5A8", narrow));
    EXPECT_EQ(narrow, "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x96\xA8");
    EXPECT_TRUE(StringUtils::AStr2WStr(narrow, wide));
    EXPECT_EQ(wide, L"\u00E9\u4E2D\U0001F5A8");
    // 0xC3 opens a two-byte sequence that never ends, and 0xD800 below is half a surrogate pair,
    // which UTF-8 cannot express.
    EXPECT_FALSE(StringUtils::AStr2WStr("a\xC3", wide));
    EXPECT_FALSE(StringUtils::wstring_2_string(std::wstring(1, wchar_t{0xD800}), narrow));
}

TEST(BufferData, GrowsFromItsOwnElementsAndCopiesDeeply) {
    LogCapture log;
    const int items[] = {1, 2};
    SBufferData<int> data;
    EXPECT_TRUE(data.Elements_Add(nullptr, 0));
    EXPECT_FALSE(data.Elements_Add(nullptr, 1));
    EXPECT_FALSE(data.Elements_Add(items, -1));
    EXPECT_TRUE(data.Elements_Add(items, 2));
    const SBufferData<int> copy = data;
    // The source lies in the buffer that has to grow, so its elements must be copied before the
    // old memory goes: 1 2 becomes 1 2 1 2, and the next call appends the 2 at index 1.
    EXPECT_TRUE(data.Elements_Add(data.buffer, 2));
    EXPECT_TRUE(data.Element_Add(&data.buffer[1]));
    EXPECT_FALSE(data.Elements_Add(items, INT_MAX));
    EXPECT_EQ(SBufferData<int>::New_ElementBuffer(-3), nullptr);
    EXPECT_THAT(data, ElementsAre(1, 2, 1, 2, 2));
    EXPECT_THAT(copy, ElementsAre(1, 2));
    // Only the INT_MAX and the -3 requests leave a record; the null source and the count of -1
    // were refused silently.
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("Allocate memory failure."), "Allocate memory failure. size = -3"));
}

}  // namespace
}  // namespace test
