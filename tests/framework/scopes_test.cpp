/*
 * Runs a table of calls that log, most of them by failing, and compares the records they write
 * with the expected ones. A row pairs a callable with its records, and the loop at the end runs
 * each callable under a capture of its own and matches the records in order. Some rows call the
 * shared templates directly, others reach them through the library, where the calling function
 * adds its own record after the template's. The objects declared before the table are captured by
 * reference and so are shared between rows.
 */
#include <cstdint>  // first: Boost's parameters.hpp uses uint8_t without including it

#include <boost/convert/parameters.hpp>
#include <climits>
#include <functional>

#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/quorvel_o_configtype.h"
#include "quorvel/framework/serialize_printerproperty.h"
#include "quorvel/framework/serialize_specialconfig.h"
#include "support/test.h"
#include "tamcommon/configcontentconvert.h"
#include "tamcommon/enumhelper.h"
#include "tamcommon/sbufferdata.h"

namespace test {
namespace {

using Convert = CConfigContentConvert;

/// A record as it must be written: its message, a piece of the signature of the function that writes it, and the file.
struct SExpected {
    // Must equal the logged message, while the other two members need only occur somewhere in the
    // record's text, so a signature may be cut short.
    std::string message;
    std::string function;
    std::string file;
};

/// The failures of the shared templates are logged in the template's own name, also where the library calls them.
TEST(Scopes, EachRecordCarriesTheFunctionThatWritesIt) {
    // The message of Boost's bad_optional_access. In the number conversions below it follows the
    // record that quotes the refused text, so one bad number leaves two records from the same
    // function.
    const std::string optional = "Attempted to access the value of an uninitialized optional object.";
    // Left open after the type, so that whatever the signature holds behind it does not matter.
    const std::string asInt = "CConfigContentConvert::string_as_T(const std::string&) [with T = int";
    const int items[] = {1, 2};
    SBufferData<int> two;
    // Two elements must be present before the Elements_Add row asks for INT_MAX more: 2 +
    // 2147483647 = 2147483649, which no longer fits an int. The expected message holds that sum
    // without wrapping.
    ASSERT_TRUE(two.Elements_Add(items, 2));
    // With two entries the valid indexes are 0 and 1. Index 2 therefore cannot be removed, entry 0
    // has nothing above it to move past, and entry 1 has nothing below it.
    CCurrentValueAndCollection<int> numbers{0, {1, 2}};
    CSerialize_SpecialConfig special;
    CSerialize_PrinterProperty property;

    const struct {
        const char* call;
        // Each lambda has a type of its own, and std::function gives the rows a common one. The
        // callable also checks its own result, because some calls must throw and others return
        // false or a null pointer.
        std::function<void()> run;
        // In the order of writing, innermost function first. For a UserId of x these are the two
        // records of string_as_T<int>, then the one of Read_SubNode.
        std::vector<SExpected> records;
    } cases[] = {
        {"Enum2String_Eng",
         [] { CEnumHelper::Enum2String_Eng(EColorCode{31}); },
         {{"failure", "CEnumHelper::Enum2String_Eng(E) [with E = EColorCode", "tamcommon/enumhelper.h"}}},
        {"String2Enum of a text",
         [] { CEnumHelper::String2Enum<EPrintSpeedMode>(std::string("low")); },
         {{"can not match the enum string : low",
           "CEnumHelper::String2Enum(const std::string&) [with E = EPrintSpeedMode", "tamcommon/enumhelper.h"}}},
        {"String2Enum of a pointer",
         [] { CEnumHelper::String2Enum<EPrintSpeedMode>("Low "); },
         {{"can not match the enum string : Low ",
           "CEnumHelper::String2Enum(const std::string&) [with E = EPrintSpeedMode", "tamcommon/enumhelper.h"}}},
        {"string_as_T<int>",
         [] { EXPECT_THROW(Convert::string_as_T<int>("12 "), std::exception); },
         {{"string : 12 ", asInt, "tamcommon/configcontentconvert.h"},
          {optional, asInt, "tamcommon/configcontentconvert.h"}}},
        {"string_as_T<float>",
         [] { EXPECT_THROW(Convert::string_as_T<float>("1,5"), std::exception); },
         {{"string : 1,5", "[with T = float", "configcontentconvert.h"}, {optional, "[with T = float", ""}}},
        {"string_as_T<double>",
         [] { EXPECT_THROW(Convert::string_as_T<double>(""), std::exception); },
         {{"string : ", "[with T = double", "configcontentconvert.h"}, {optional, "[with T = double", ""}}},
        {"string_as_T<bool>",
         [] { EXPECT_FALSE(Convert::string_as_T<bool>("yes")); },
         {{"can not match the bool string : yes",
           "CConfigContentConvert::string_as_T(const std::string&) [with T = bool", "configcontentconvert.h"}}},
        {"String_2_Int32",
         [] { EXPECT_THROW(Convert::String_2_Int32("G", boost::cnv::base::hex), std::exception); },
         {{"string : G", "CConfigContentConvert::String_2_Int32(std::string, boost::cnv::base)", ""},
          {optional, "String_2_Int32(", ""}}},
        {"New_ElementBuffer",
         [] { EXPECT_EQ(SBufferData<int>::New_ElementBuffer(-3), nullptr); },
         {{"Allocate memory failure. size = -3", "SBufferData<T>::New_ElementBuffer(int) [with T = int",
           "tamcommon/sbufferdata.h"}}},
        {"Elements_Add",
         [&] { EXPECT_FALSE(two.Elements_Add(items, INT_MAX)); },
         {{"Allocate memory failure. size = 2147483649", "SBufferData<T>::Elements_Add(const T*, int) [with T = int",
           "tamcommon/sbufferdata.h"}}},
        {"Support_RemoveAt",
         [&] { EXPECT_FALSE(numbers.Support_RemoveAt(2)); },
         {{"failure", "CCurrentValueAndCollection<T>::Support_RemoveAt(int) [with T = int",
           "quorvel/framework/currentvalueandcollection.h"}}},
        {"Support_MoveUp",
         [&] { EXPECT_FALSE(numbers.Support_MoveUp(0)); },
         {{"failure", "CCurrentValueAndCollection<T>::Support_MoveUp(int) [with T = int", ""}}},
        {"Support_MoveDown",
         [&] { EXPECT_FALSE(numbers.Support_MoveDown(1)); },
         {{"failure", "CCurrentValueAndCollection<T>::Support_MoveDown(int) [with T = int", ""}}},
        // Within the library.
        {"a profile that cannot move",
         [] { EXPECT_FALSE(QV_ConfigType_Support_Name_MoveUp(L"none")); },
         {{"failure", "CCurrentValueAndCollection<T>::Support_MoveUp(int) [with T = std::pair<", ""},
          {"failure", "CSerialize_ConfigType::Support_Name_MoveUp(const wchar_t*)", "serialize_configtype"}}},
        {"a record that is not a number",
         [&] { EXPECT_FALSE(Load(special, "<UserId>x</UserId>")); },
         {{"string : x", asInt, "tamcommon/configcontentconvert.h"},
          {optional, asInt, ""},
          {"failure", "CSerialize_SpecialConfig::Read_SubNode(", "serialize_specialconfig"}}},
        {"the printer sub-type",
         [&] { EXPECT_TRUE(Load(property, "<PrinterSubType><Current>S</Current></PrinterSubType>")); },
         {{"PrinterType = S", "CSerialize_PrinterProperty::Read_SubNode(", "serialize_printerproperty"}}},
    };
    for (const auto& [call, run, expected] : cases) {
        SCOPED_TRACE(call);
        // Opened anew for each row, so that records from the set-up or from an earlier row are not
        // counted.
        LogCapture log;
        run();
        std::vector<Record> records = log.TakeRecords();
        // A failed Load ends with a record about the whole file, which the rows leave out. The
        // check for an empty list must come first, since back() on an empty vector is undefined.
        if (!records.empty() && records.back().message.starts_with("can not load ")) records.pop_back();
        // Has to be an assertion that stops the test, because the loop below indexes expected by
        // the position in records and would otherwise run past its end.
        ASSERT_EQ(records.size(), expected.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].message, expected[i].message);
            EXPECT_THAT(records[i].function, HasSubstr(expected[i].function));
            EXPECT_THAT(records[i].file, HasSubstr(expected[i].file));
        }
    }
}

}  // namespace
}  // namespace test
