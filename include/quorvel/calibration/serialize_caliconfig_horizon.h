#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/enumhelper.h"

/// The kind of horizontal calibration.
enum class ECaliHorizonSubType : std::int32_t { None, Left2Right, Right2Left, Bidirection };
template <>
inline constexpr auto kEnumTexts<ECaliHorizonSubType> = EnumTexts("None", "Left2Right", "Right2Left", "Bidirection");

struct SCaliParam_Horizontal {
    ECaliHorizonSubType SubType;
    int ColorIndexOfBase;  ///< The colour of the "Pattern_Layout" group that the horizontal results are based on.
    EPrintSpeedMode PrintSpeedMode;
    int XResolution;
    EWaveformMode WaveformMode;
    int ColorIndexOfBidir;
};
static_assert(sizeof(SCaliParam_Horizontal) == 24);

struct SCaliHorizonConfig_Image {
    int NegativeOffset;
    int PositiveOffset;
    float BigBlockWidth_mm;
    float Distance_Big2Small_mm;
    float SmallBlockWidth_mm;
    float Interval_mm;
    float Distance_Cali2Standard_mm;
};
static_assert(sizeof(SCaliHorizonConfig_Image) == 28);

struct SCaliBidirConfig_Image {
    int NegativeOffset;
    int PositiveOffset;
};
static_assert(sizeof(SCaliBidirConfig_Image) == 8);

struct SCaliHorizonConfig_BigImage {
    float Interval_mm;
    int ColumnCount;
};
static_assert(sizeof(SCaliHorizonConfig_BigImage) == 8);

/// "CaliConfig_Horizon.xml", which must exist: the horizontal and bidirectional calibration patterns. The three images
/// come from the file alone.
class QV_API CSerialize_CaliConfig_Horizon : public CSerialize_Base {
public:
    CSerialize_CaliConfig_Horizon();
    CSerialize_CaliConfig_Horizon(const CSerialize_CaliConfig_Horizon& other);
    CSerialize_CaliConfig_Horizon& operator=(const CSerialize_CaliConfig_Horizon& other);
    ~CSerialize_CaliConfig_Horizon() override;

    /// Default _2_Middle.
    EDotSizeMode Bidirection_DotSizeMode_Get();
    /// A mode that is not on offer is refused with "failure", and nothing changes.
    bool Bidirection_DotSizeMode_Set(EDotSizeMode mode);
    /// With none on offer the count is set to 0 and the result is true; else the count is always set to their number,
    /// and a buffer too small logs "failure".
    bool Bidirection_DotSizeMode_SupportList_Get(EDotSizeMode* buffer, int& count);

    const SCaliParam_Horizontal& CaliParam_Horizontal_Get();
    /// Stores the parameters unchecked. Re-bases nothing: see QV_CaliConfig_Horizon_Param_Set.
    bool CaliParam_Horizontal_Set(const SCaliParam_Horizontal& param);

    const SCaliHorizonConfig_Image& CaliHorizonConfig_Image_Get();
    /// Default offsets -20 and 20.
    const SCaliBidirConfig_Image& CaliBidirConfig_Image_Get();
    /// Default 10 mm, one column.
    const SCaliHorizonConfig_BigImage& CaliHorizonConfig_BigImage_Get();

    const std::vector<int>& SelectedUnitIdList_Get();
    /// Replaces the selection by ids[0] to ids[count - 1]. Null ids or a count below 1 is refused with "failure": only
    /// the file can make the selection empty.
    bool SelectedUnitIdList_Set(int* ids, int count);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Release();
    bool Read_Bidirection_DotSizeModeInfo(tam::XmlNode* node);
    bool Write_Bidirection_DotSizeModeInfo(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_Bidirection_DotSizeMode_SupportList(tam::XmlNode* node);
    bool Write_Bidirection_DotSizeMode_SupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_CaliParam_Horizontal(tam::XmlNode* node);
    bool Write_CaliParam_Horizontal(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_CaliHorizonConfig_Image(tam::XmlNode* node);
    bool Write_CaliHorizonConfig_Image(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_CaliBidirConfig_Image(tam::XmlNode* node);
    bool Write_CaliBidirConfig_Image(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_CaliHorizonConfig_BigImage(tam::XmlNode* node);
    bool Write_CaliHorizonConfig_BigImage(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SelectedUnitId_Array(tam::XmlNode* node);
    bool Write_SelectedUnitId_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SelectedUnitId(tam::XmlNode* node);
    bool Write_SelectedUnitId(tam::XmlDocument& doc, tam::XmlNode* parent, int unitId);

    CCurrentValueAndCollection<EDotSizeMode> m_Bidirection_DotSizeMode;
    SCaliParam_Horizontal m_CaliParam_Horizontal{};
    SCaliHorizonConfig_Image m_CaliHorizonConfig_Image{};
    SCaliBidirConfig_Image m_CaliBidirConfig_Image{-20, 20};
    SCaliHorizonConfig_BigImage m_CaliHorizonConfig_BigImage{10, 1};
    std::vector<int> m_SelectedUnitIdList;
};

QV_API CSerialize_CaliConfig_Horizon& QV_CaliConfig_Horizon();
