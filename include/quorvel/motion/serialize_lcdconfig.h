#pragma once

#include <cstdint>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/enumhelper.h"
#include "tamcommon/sbufferdata.h"

/// The front panel's display: none, two rows or four rows.
enum class ELcdMode : std::int32_t { None, Normal_2, Normal_4 };
template <>
inline constexpr auto kEnumTexts<ELcdMode> = EnumTexts("None", "Normal_2", "Normal_4");

/// A key of the front panel.
enum class ELcdKey : std::int32_t {
    None,
    Pause,
    Cancel,
    Menu,
    Quality,
    Cut,
    Arrow_Down,
    Arrow_Up,
    Arrow_Left,
    Arrow_Right,
    Clean,
    Base,
    Enter
};
template <>
inline constexpr auto kEnumTexts<ELcdKey> = EnumTexts("None", "Pause", "Cancel", "Menu", "Quality", "Cut", "Arrow_Down",
                                                      "Arrow_Up", "Arrow_Left", "Arrow_Right", "Clean", "Base",
                                                      "Enter");

/// An action of the front panel.
enum class ELCDDataType : std::int32_t {
    None,
    MoveLeft_Start,
    MoveLeft_Stop,
    MoveLeft_Distance,
    MoveRight_Start,
    MoveRight_Stop,
    MoveRight_Distance,
    MoveUp_Start,
    MoveUp_Stop,
    MoveDown_Start,
    MoveDown_Stop,
    Move_Z_Up_Start,
    Move_Z_Up_Stop,
    Move_Z_Down_Start,
    Move_Z_Down_Stop,
    GotoOrigin_X,
    SetAsOrigin_X,
    CaliStep_Increase,
    CaliStep_Decrease,
    CaliBidir_Increase,
    CaliBidir_Decrease,
    Printing_Pause,
    Printing_Resume,
    Printing_Cancel,
    AutoMediaPosition,
    ColorBar,
    CleanOption,
    PrintSpeed,
    Pattern_CheckNozzle,
    Pattern_M_SurfaceParallel,
    Pattern_M_HeadVertical,
    Pattern_M_HeadAlignmentH,
    Pattern_M_HeadAlignmentV,
    Pattern_Step_Prepare,
    Pattern_Step_Basic,
    Pattern_Horizon_Left2Right,
    Pattern_Horizon_Right2Left,
    Pattern_Horizon_Bidirection,
    HeadProtect,
    HeadUnprotect,
    SimulatePrint_Start,
    SimulatePrint_Stop,
    CleanConfig_AdjustHeadHeight
};
template <>
inline constexpr auto kEnumTexts<ELCDDataType> =
    EnumTexts("None", "MoveLeft_Start", "MoveLeft_Stop", "MoveLeft_Distance", "MoveRight_Start", "MoveRight_Stop",
              "MoveRight_Distance", "MoveUp_Start", "MoveUp_Stop", "MoveDown_Start", "MoveDown_Stop", "Move_Z_Up_Start",
              "Move_Z_Up_Stop", "Move_Z_Down_Start", "Move_Z_Down_Stop", "GotoOrigin_X", "SetAsOrigin_X",
              "CaliStep_Increase", "CaliStep_Decrease", "CaliBidir_Increase", "CaliBidir_Decrease", "Printing_Pause",
              "Printing_Resume", "Printing_Cancel", "AutoMediaPosition", "ColorBar", "CleanOption", "PrintSpeed",
              "Pattern_CheckNozzle", "Pattern_M_SurfaceParallel", "Pattern_M_HeadVertical", "Pattern_M_HeadAlignmentH",
              "Pattern_M_HeadAlignmentV", "Pattern_Step_Prepare", "Pattern_Step_Basic", "Pattern_Horizon_Left2Right",
              "Pattern_Horizon_Right2Left", "Pattern_Horizon_Bidirection", "HeadProtect", "HeadUnprotect",
              "SimulatePrint_Start", "SimulatePrint_Stop", "CleanConfig_AdjustHeadHeight");

/// The action that a key of the front panel starts.
struct SLcdKey_vs_LcdDataType {
    ELcdKey LcdKey;
    ELCDDataType LcdDataType;
};
static_assert(sizeof(SLcdKey_vs_LcdDataType) == 8);

/// "LCDConfig.xml": the front panel's display and keys. A missing file leaves the defaults: no display, a row address
/// count of 8, and Cut going to the X origin. A display needs one start address per row: when a file's addresses do
/// not fit its mode, loading sets the mode's own and saves the file at once.
class QV_API CSerialize_LCDConfig : public CSerialize_Base {
public:
    CSerialize_LCDConfig();
    CSerialize_LCDConfig(const CSerialize_LCDConfig& other);
    CSerialize_LCDConfig& operator=(const CSerialize_LCDConfig& other);
    ~CSerialize_LCDConfig() override;

    ELcdMode LcdMode_Get();
    /// Also sets the mode's own row addresses, 0x80, 0x90, 0xA0 and 0xB0 as far as it has rows, and saves. A mode
    /// without a text is refused.
    bool LcdMode_Set(ELcdMode mode);

    /// Only stored and reported.
    int RowAddressCount_Get();
    /// One display address a row. Good until the next change or load.
    const SBufferData<int>& StartAddressList_Get() const;
    /// The number of display rows, that is of start addresses.
    int LcdMaxRowCount_Get() const;

    /// The action of the first binding of the key; None if it has none.
    ELCDDataType LcdKey_2LcdDataType(ELcdKey key);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Deserialize_Before() override;
    bool Deserialize_After() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Check_LcdMode();

    ELcdMode m_LcdMode = ELcdMode::None;
    SBufferData<int> m_StartAddressList;
    int m_RowAddressCount = 8;
    std::vector<SLcdKey_vs_LcdDataType> m_LcdKeyList{{ELcdKey::Cut, ELCDDataType::GotoOrigin_X}};
};

extern "C" QV_API CSerialize_LCDConfig* QV_LCDConfig();
