#include <string>
#include <vector>

#include "quorvel/maintenance/serialize_inkstripeconfig.h"
#include "quorvel/maintenance/serialize_purgeink.h"
#include "quorvel/maintenance/serialize_pwcconfigtool.h"
#include "quorvel/maintenance/serialize_pwccontrollerparam.h"
#include "quorvel/maintenance/serialize_spitmodeinfo.h"
#include "support/test.h"

namespace test {
namespace {

/// A field of a packed structure, which a reference could not reach safely.
template <class T>
T Copy(T value) {
    return value;
}

TEST(HeadProtection, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_PWCControllerParam());
}

TEST(HeadProtection, WhatTheFileLeavesOutKeepsItsDefault) {
    CSerialize_PWCControllerParam controller;
    LogCapture log;
    ASSERT_TRUE(Load(controller,
                     "<HeadProtectParam><XPrecision_Pixel>20</XPrecision_Pixel><a/></HeadProtectParam>"
                     "<b/><ShowUI_HeadProtect>true</ShowUI_HeadProtect>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name : a", "node name = b"));
    EXPECT_EQ(Copy(controller.HeadProtectParam_Get().XPrecision_Pixel), 20);
    EXPECT_TRUE(controller.HeadProtectParam_Get().ExistHeadMoisturizingDevice);
    EXPECT_TRUE(controller.HeadProtectParam_Get().HeadMoisturizingWhenIdle);
    EXPECT_TRUE(controller.ShowUI_HeadProtect_Get());
    EXPECT_TRUE(controller.RunAutoHeadProtectProcessor_Get());
    EXPECT_FALSE(Load(controller, "<HeadProtectParam><XPrecision_Pixel>2.5</XPrecision_Pixel></HeadProtectParam>"));
    // The reader of the parameters logs the failure, and the root's reader passes its result on without another.
    std::vector<std::string> failures;
    for (const Record& record : log.TakeRecords()) {
        if (record.message == "failure") failures.push_back(record.function);
    }
    EXPECT_THAT(failures, ElementsAre(StartsWith("bool CSerialize_PWCControllerParam::Read_HeadProtectParam(")));
}

TEST(HeadProtection, SavesWhenAsked) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("PWCControllerParam.xml"));
    EXPECT_TRUE(QV_PWCControllerParam_HeadProtectParam_Set({30, false, true}, false));
    SHeadProtectParam param{};
    EXPECT_TRUE(QV_PWCControllerParam_HeadProtectParam_Get(param));
    EXPECT_EQ(Copy(param.XPrecision_Pixel), 30);
    EXPECT_EQ(ReadFile(SampleFile("PWCControllerParam.xml")), before);
    EXPECT_TRUE(QV_PWCControllerParam_ShowUI_HeadProtect_Set(true));
    EXPECT_TRUE(QV_PWCControllerParam_RunAutoHeadProtectProcessor_Set(false));
    EXPECT_EQ(ReadXml(SampleFile("PWCControllerParam.xml")),
              "<HeadProtectParam><XPrecision_Pixel>30</XPrecision_Pixel>"
              "<ExistHeadMoisturizingDevice>false</ExistHeadMoisturizingDevice>"
              "<HeadMoisturizingWhenIdle>true</HeadMoisturizingWhenIdle></HeadProtectParam>"
              "<ShowUI_HeadProtect>true</ShowUI_HeadProtect>"
              "<RunAutoHeadProtectProcessor>false</RunAutoHeadProtectProcessor>");
    EXPECT_TRUE(QV_PWCControllerParam_ShowUI_HeadProtect_Get());
    EXPECT_FALSE(QV_PWCControllerParam_RunAutoHeadProtectProcessor_Get());

    BlockSaves(*QV_PWCControllerParam());
    LogCapture log;
    EXPECT_FALSE(QV_PWCControllerParam_HeadProtectParam_Set({1, true, true}, true));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));
}

TEST(InkStripe, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_InkStripeConfig());
}

TEST(InkStripe, WhatTheFileLeavesOutKeepsItsDefault) {
    CSerialize_InkStripeConfig stripe;
    LogCapture log;
    ASSERT_TRUE(Load(stripe, "<SpitSlotParam><Enable>true</Enable><q/></SpitSlotParam><r/>"));
    EXPECT_THAT(log.Take(), ElementsAre("elementName =q", "node name = r"));
    const SInkStripeParam param = stripe.InkStripeParam_Get();
    EXPECT_EQ(Copy(param.ShowMode), EColorBarShowMode::None);
    EXPECT_EQ(Copy(param.Density), EColorBarDensity::_100);
    EXPECT_TRUE(param.Offset_mm == 10 && param.Width_mm == 10 && param.Overlap && !param.AlignmentWithPicture);
    EXPECT_TRUE(stripe.SpitSlotParam_Get().Enable);
    EXPECT_TRUE(stripe.SpitSlotParam_Get().Position_mm == 1000);

    ASSERT_TRUE(Load(stripe, "<InkStripeParam><Density>100</Density><ShowMode>Both</ShowMode></InkStripeParam>"));
    EXPECT_EQ(Copy(stripe.InkStripeParam_Get().Density), EColorBarDensity::_100);
    EXPECT_EQ(Copy(stripe.InkStripeParam_Get().ShowMode), EColorBarShowMode::Both);
    ASSERT_TRUE(Load(stripe, "<InkStripeParam><Density>60</Density></InkStripeParam>"));
    EXPECT_THAT(log.Take(), ElementsAre("can not match the enum string : 60"));
    EXPECT_EQ(Copy(stripe.InkStripeParam_Get().Density), EColorBarDensity::None);
}

TEST(InkStripe, SettersWriteTheFile) {
    ASSERT_TRUE(StartSamplePrinter());
    SInkStripeParam stripe{};
    ASSERT_TRUE(QV_InkStripeParam_Get(stripe));
    EXPECT_EQ(Copy(stripe.Density), EColorBarDensity::_50);
    stripe.Width_mm = 2.5F;
    EXPECT_TRUE(QV_InkStripeParam_Set(stripe));
    EXPECT_THAT(ReadXml(SampleFile("InkStripeConfig.xml")), HasSubstr("<Width_mm>2.5</Width_mm><Overlap>"));
    EXPECT_TRUE(QV_SpitSlotParam_Set({true, 1500.5F, 8}));
    SSpitSlotParam slot{};
    ASSERT_TRUE(QV_SpitSlotParam_Get(slot));
    EXPECT_TRUE(slot.Enable && slot.Position_mm == 1500.5F);

    BlockSaves(QV_InkStripeConfig());
    LogCapture log;
    EXPECT_FALSE(QV_SpitSlotParam_Set({false, 1, 1}));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure", "failure"));
    EXPECT_FALSE(QV_InkStripeConfig().SpitSlotParam_Get().Enable);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(MaintenanceStartUp, DoesWithoutTheOptionalFiles) {
    InstallSamplePrinter();
    for (const char* name : {"PWCConfigTool.xml", "PurgeInk.xml", "PWCAutoClean.xml", "SpitModeInfo.xml"}) {
        fs::remove(SampleFile(name));
    }
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(QV_PWCConfigTool()->PWCConfigCleanData_Get().size(), 2U);
    EXPECT_EQ(QV_PurgeInk_ControlDeviceIndex_Get(EColorCode::K), -1);
    EXPECT_EQ(QV_InkStripeConfig().InkStripeParam_Get().Density, EColorBarDensity::_50);
}

TEST(MaintenanceStartUp, StopsWithoutTheHeadProtectionFile) {
    InstallSamplePrinter();
    fs::remove(SampleFile("PWCControllerParam.xml"));
    LogCapture log;
    EXPECT_FALSE(StartSamplePrinter());
    EXPECT_THAT(log.Take(), Contains(HasSubstr("PWCControllerParam.xml")));
    EXPECT_EQ(QV_InkStripeConfig().InkStripeParam_Get().Density, EColorBarDensity::_100);
}

TEST(MaintenanceStartUp, StopsWithoutTheInkStripeFile) {
    InstallSamplePrinter();
    fs::remove(SampleFile("InkStripeConfig.xml"));
    EXPECT_FALSE(StartSamplePrinter());
    EXPECT_EQ(QV_SpitModeInfo_SpitModeIndex_Get(EColorCode::W), 4);
}

}  // namespace
}  // namespace test
