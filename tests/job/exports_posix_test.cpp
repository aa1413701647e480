// Members of the exported classes whose names a host links against: a const that comes or goes changes the name.
#include <string>
#include <vector>

#include "support/posix.h"
#include "support/test.h"

namespace test {
namespace {

// These are Itanium C++ ABI names, as GCC and Clang produce them. _ZN starts a member name, a K
// after it marks a const member, and each number gives the length of the name that follows, such
// as 15 for FeatherMode_Get. B5cxx11 tags members that return libstdc++'s newer std::string.
// Parameter types are encoded at the end, so changing one breaks linking as surely as changing
// const does.
TEST(JobExports, MembersKeepTheirNames) {
    for (const char* name : {
             "_ZN33CSerialize_JobDataControllerParam14PrintParam_GetEv",
             "_ZN33CSerialize_JobDataControllerParam29AccDistance_Error_Percent_GetEv",
             "_ZN17CPrintWayItemInfo7Key_GetB5cxx11Ev",
             "_ZN17CPrintWayItemInfo15DisplayName_GetB5cxx11Ev",
             "_ZN17CPrintWayItemInfo10Enable_GetEv",
             "_ZN17CPrintWayItemInfo32IsMatch_Job_2_MiddleFeatherStyleEii",
             "_ZNK17CPrintWayItemInfo17ColorGroupKey_GetB5cxx11Ei",
             "_ZN17CPrintWayTypeInfo19ColorInfoString_GetB5cxx11Ev",
             "_ZN24CSerialize_FeatherOption15FeatherMode_GetEv",
             "_ZN24CSerialize_FeatherOption27FeatherMode_SupportList_GetEP12EFeatherModeRi",
             "_ZN24CSerialize_FeatherOption24FeatherNozzlePercent_GetEv",
             "_ZN24CSerialize_FeatherOption27Read_FeatherModeSupportListEPN8rapidxml8xml_nodeIcEE",
             "_ZN24CSerialize_FeatherOption37Read_FeatherNozzlePercent_SupportListEPN8rapidxml8xml_nodeIcEE",
             "_ZN28CSerialize_ColorDensityParam16ColorDensity_GetE10EColorCode",
             "_ZN28CSerialize_ColorDensityParam11InkSize_GetEv",
             "_ZN28CSerialize_ColorDensityParam28Read_ColorDensityParam_ArrayEPN8rapidxml8xml_nodeIcEE",
             "_ZN28CSerialize_ColorDensityParam13Read_SInkSizeEPN8rapidxml8xml_nodeIcEE",
         }) {
        EXPECT_TRUE(IsExported(name)) << name;
    }
    // The same getters with their constness reversed. Adding or dropping a const would export one
    // of these and lose its counterpart above, which a host could then no longer resolve.
    for (const char* name :
         {"_ZNK17CPrintWayItemInfo7Key_GetB5cxx11Ev", "_ZNK24CSerialize_FeatherOption15FeatherMode_GetEv",
          "_ZNK28CSerialize_ColorDensityParam11InkSize_GetEv"}) {
        EXPECT_FALSE(IsExported(name)) << name;
    }
}

// The resolution getters and the private writers are not const; the special members are the library's own.
TEST(JobExports, GettersAndWritersAreNotConst) {
    // The shared tail of the writers' names: a reference to xml_document<char>, then a pointer to
    // xml_node<char>. S0_ refers back to the rapidxml namespace, which works for every class here
    // because the class itself is always the first substitution, S_.
    const std::string writer = "ERN8rapidxml12xml_documentIcEEPNS0_8xml_nodeIcEE";
    // The entries leave out the _ZN prefix so that the loop can try each one as a non-const and as
    // a const member.
    for (const std::string& member : std::vector<std::string>{
             "21CSerialize_Resolution23XFireResolution_Min_GetEv",
             "21CSerialize_Resolution22YJobResolution_Min_GetEv",
             "21CSerialize_Resolution30XJobResolution_SupportList_GetEPiRi",
             "33CSerialize_JobDataControllerParam16Write_PrintParam" + writer,
             "19CSerialize_BNOption23Write_JobBitSupportList" + writer,
             "24CSerialize_FeatherOption21Write_FeatherModeInfo" + writer,
             "28CSerialize_ColorDensityParam14Write_SInkSize" + writer,
             "29CSerialize_HeadSubTypeVsSpeed28Write_SpeedModeVsSpeed_Array" + writer + "RK17CHeadSubTypeParam",
             "26CSerialize_PreviewFilePath20Write_PathPair_Array" + writer,
             "19CSerialize_PrintWay28Write_PrintWayTypeInfo_Array" + writer,
         }) {
        EXPECT_TRUE(IsExported(("_ZN" + member).c_str())) << member;
        EXPECT_FALSE(IsExported(("_ZNK" + member).c_str())) << member;
    }
    // C1 is a constructor, D1 a destructor and aS the assignment operator; ERKS_ says that the
    // argument is a const reference to the class itself.
    for (const char* name : {"_ZN22CSerialize_BasicConfigC1ERKS_", "_ZN22CSerialize_BasicConfigD1Ev",
                             "_ZN22CSerialize_BasicConfigaSERKS_", "_ZN21CSerialize_Resolution7ReleaseEv",
                             "_ZN17CPrintWayTypeInfoaSERKS_", "_ZN29CSerialize_HeadSubTypeVsSpeed7ReleaseEv"}) {
        EXPECT_TRUE(IsExported(name)) << name;
    }
    // The two print-way records export their copy assignment alone; a host builds their copy constructors itself.
    for (const char* name : {"_ZN17CPrintWayItemInfoC1ERKS_", "_ZN17CPrintWayTypeInfoC1ERKS_"}) {
        EXPECT_FALSE(IsExported(name)) << name;
    }
}

}  // namespace
}  // namespace test
