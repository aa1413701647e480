// Members of the exported classes whose names a host links against: a const that comes or goes changes the name.
#include "support/posix.h"
#include "support/test.h"

namespace test {
namespace {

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
    for (const char* name :
         {"_ZNK17CPrintWayItemInfo7Key_GetB5cxx11Ev", "_ZNK24CSerialize_FeatherOption15FeatherMode_GetEv",
          "_ZNK28CSerialize_ColorDensityParam11InkSize_GetEv"}) {
        EXPECT_FALSE(IsExported(name)) << name;
    }
}

}  // namespace
}  // namespace test
