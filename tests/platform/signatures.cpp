// The platform's members as the other modules' code is written against them, with their return types and whether
// they are static or const, which the exported names do not all carry and the header templates do not export: a
// change to one fails this build. Each check compiles only where the class has a member of exactly that type.
#include <boost/convert/parameters.hpp>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "brenniccommon/bnhelper.h"
#include "ombrix/language.h"
#include "ombrix/stringresourcenode.h"
#include "tamcommon/browsedir.h"
#include "tamcommon/configcontentconvert.h"
#include "tamcommon/enumhelper.h"
#include "tamcommon/sbufferdata.h"
#include "tamcommon/stringutils.h"
#include "tamrapidxml/rapidxmlfile.h"
#include "tamrapidxml/rapidxmlserialize_base.h"
#include "tolvane/customboostlog.h"

namespace {

/// Only declared: it is named in decltype alone, so that no address is taken, which a member of a DLL could not give
/// to a constant expression.
template <class Type>
std::true_type Has(Type);

using Document = rapidxml::xml_document<char>;
using Node = rapidxml::xml_node<char>;

using Base = CRapidXmlSerialize_Base;
// The explicit type of Has picks one member out of the overloaded Serialize. The asserted value is
// true whenever the line compiles, so the check lies in that choice: with another return type,
// parameter list or const, no overload fits and the build stops. Default arguments and virtual are
// not part of a member pointer's type and pass unnoticed.
static_assert(decltype(Has<bool (Base::*)()>(&Base::Serialize))::value);
static_assert(decltype(Has<bool (Base::*)(std::string)>(&Base::Serialize))::value);
static_assert(decltype(Has<bool (Base::*)()>(&Base::Deserialize))::value);
static_assert(decltype(Has<bool (Base::*)(std::string)>(&Base::Deserialize))::value);
static_assert(decltype(Has<std::string (Base::*)()>(&Base::XmlFilePath_Get))::value);
// The const counts: without it on the member, this pointer type would not match, and callers that
// hold a const object could no longer ask for the version.
static_assert(decltype(Has<int (Base::*)() const>(&Base::Version_Get))::value);
static_assert(decltype(Has<bool (Base::*)(int, bool)>(&Base::Version_Set))::value);
// A plain function pointer fits a static member only; the address of a non-static one would be a
// pointer to member and would not convert.
static_assert(decltype(Has<int (*)(int)>(&Base::Encrypt_Int32))::value);
static_assert(decltype(Has<int (*)(int)>(&Base::Decrypt_Int32))::value);

/// The protected slots, reached as a derived class reaches them.
struct Slots : Base {
    // Protected members can be named only through the derived class, hence &Slots::, yet the
    // pointer's type stays that of Base, where the member comes from.
    static_assert(decltype(Has<std::string (Base::*)()>(&Slots::XmlFileName))::value);
    static_assert(decltype(Has<bool (Base::*)()>(&Slots::AllowAbsentFile))::value);
    static_assert(decltype(Has<bool (Base::*)()>(&Slots::Deserialize_Before))::value);
    static_assert(decltype(Has<bool (Base::*)()>(&Slots::Deserialize_After))::value);
    static_assert(decltype(Has<bool (Base::*)(Document&, Node*)>(&Slots::Write_SubNode))::value);
    static_assert(decltype(Has<bool (Base::*)(Node*)>(&Slots::Read_SubNode))::value);
};

// A constructor has no address, so a trait stands in. It is looser than the other checks: a
// constructor taking std::string would satisfy it as well, since a const char* converts.
static_assert(std::is_constructible_v<RapidXmlFile, const char*>);
static_assert(decltype(Has<Node* (RapidXmlFile::*)()>(&RapidXmlFile::first_node))::value);

using Convert = CConfigContentConvert;
// Naming the template argument selects one specialisation. The parameter is a const reference even
// for these small types, and a change to passing by value would be a different function type.
static_assert(decltype(Has<std::string (*)(const int&)>(&Convert::T_as_string<int>))::value);
static_assert(decltype(Has<std::string (*)(const unsigned int&)>(&Convert::T_as_string<unsigned int>))::value);
static_assert(decltype(Has<std::string (*)(const float&)>(&Convert::T_as_string<float>))::value);
static_assert(decltype(Has<std::string (*)(const bool&)>(&Convert::T_as_string<bool>))::value);
static_assert(decltype(Has<int (*)(const std::string&)>(&Convert::string_as_T<int>))::value);
static_assert(decltype(Has<unsigned int (*)(const std::string&)>(&Convert::string_as_T<unsigned int>))::value);
static_assert(decltype(Has<float (*)(const std::string&)>(&Convert::string_as_T<float>))::value);
static_assert(decltype(Has<double (*)(const std::string&)>(&Convert::string_as_T<double>))::value);
static_assert(decltype(Has<bool (*)(const std::string&)>(&Convert::string_as_T<bool>))::value);
static_assert(decltype(Has<std::string (*)(int, int, boost::cnv::base)>(&Convert::Int32_2_String))::value);
// The text is taken by value here but by const reference in string_as_T. Callers write both alike,
// but the types differ, so neither can change without failing its line.
static_assert(decltype(Has<int (*)(std::string, boost::cnv::base)>(&Convert::String_2_Int32))::value);
static_assert(decltype(Has<std::string (*)(double, int, int)>(&Convert::Double_2_String))::value);

// The type cannot tell the two bools apart: exchanging their meaning would still compile. The test
// of StringUtils, which passes them both ways round, is what notices that.
static_assert(decltype(Has<bool (*)(const std::string&, std::string, std::vector<std::string>&, bool, bool)>(
    &StringUtils::Split_CharSeparator))::value);
static_assert(decltype(Has<bool (*)(const std::string&, std::wstring&)>(&StringUtils::AStr2WStr))::value);
static_assert(decltype(Has<bool (*)(const std::wstring&, std::string&)>(&StringUtils::wstring_2_string))::value);

static_assert(decltype(Has<std::string (*)(EColorCode)>(&CEnumHelper::Enum2String_Eng<EColorCode>))::value);
// Both lines name the same overloaded template, and the pointer type picks the overload. The const
// char* one is needed on its own, since a null pointer can be passed to it but cannot become a
// std::string.
static_assert(decltype(Has<EColorCode (*)(const std::string&)>(&CEnumHelper::String2Enum<EColorCode>))::value);
static_assert(decltype(Has<EColorCode (*)(const char*)>(&CEnumHelper::String2Enum<EColorCode>))::value);

static_assert(decltype(Has<bool (SBufferData<int>::*)(const int*)>(&SBufferData<int>::Element_Add))::value);
// The count is a signed int, so a negative one can arrive and has to be refused at run time.
static_assert(decltype(Has<bool (SBufferData<int>::*)(const int*, int)>(&SBufferData<int>::Elements_Add))::value);

static_assert(
    decltype(Has<bool (CBrowseDir::*)(const std::list<std::string>&, std::string)>(&CBrowseDir::Create))::value);

/// The walker's protected calls, reached as the file-version operation reaches them.
struct Walker : CBrowseDir {
    static_assert(decltype(Has<bool (CBrowseDir::*)(std::string)>(&Walker::ProcessFile))::value);
    static_assert(decltype(Has<bool (CBrowseDir::*)(std::string)>(&Walker::ProcessDir))::value);
};

using Name = CStringResourceNode;
// The getter gives a reference to a const string, not a copy; returning by value would fail this
// line even though most callers would still compile.
static_assert(decltype(Has<const std::string& (Name::*)(ELanguageType) const>(&Name::String_Get))::value);
static_assert(decltype(Has<bool (Name::*)(std::string, ELanguageType)>(&Name::String_Set))::value);
static_assert(decltype(Has<bool (Name::*)(Document&, Node*, std::string) const>(&Name::Serialize))::value);
static_assert(decltype(Has<bool (Name::*)(Node*)>(&Name::Deserialize))::value);

// Free functions have the same pointer form as static members, so the one helper serves for both.
static_assert(decltype(Has<CSerialize_NoneImportProperty* (*)()>(&OX_NoneImportProperty))::value);
static_assert(decltype(Has<ELanguageType (*)()>(&OX_NoneImportProperty_LanguageType_Get))::value);
using Property = CSerialize_NoneImportProperty;
// This getter is not const, and making it so would change its type and fail here, just as dropping
// the const of String_Get would.
static_assert(decltype(Has<ELanguageType (Property::*)()>(&Property::LanguageType_Get))::value);

static_assert(
    decltype(Has<bool (*)(std::string, std::vector<EColorCode>&)>(&CBNHelper::ColorModeString_2_ColorCodeList))::value);

static_assert(decltype(Has<CCustomBoostLog::Logger& (*)()>(&CCustomBoostLog::BoostLog_Get))::value);

}  // namespace
