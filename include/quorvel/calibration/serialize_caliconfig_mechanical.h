#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// The surface-parallelism pattern.
struct SSurfaceParallel_Image {
    float BigBlockWidth_mm;
    float ConnectLineWidth_mm;
    float ConnectLineHeight_mm;
    float SmallBlockWidth_mm;
    float Interval_mm;
    int LoopCount;
};
static_assert(sizeof(SSurfaceParallel_Image) == 24);

struct SSurfaceParallel_UnitInfo {
    int UnitId;
    int SpitIndex;
};
static_assert(sizeof(SSurfaceParallel_UnitInfo) == 8);

/// The head-verticality pattern.
struct SHeadVertical_Image {
    int LineCount;
    float LineInterval_mm;
    float LineWidth_mm;
    int OverlapPercent;
    float Interval_mm;
    float UnsavedValue;  ///< Never written to the file: 10 in every object that a load makes.
    int LoopCount;
};
static_assert(sizeof(SHeadVertical_Image) == 28);

struct SHeadVertical_UnitInfo {
    int UnitId;
    int SpitIndex;
};
static_assert(sizeof(SHeadVertical_UnitInfo) == 8);

/// The colour-alignment pattern.
struct SColorAlignment_Image {
    float ImageInterval_mm;
    float LineWidth_mm;
    float LineInterval_mm;
    int ColorIndexOfBase;  ///< The colour whose lines the others are set between.
};
static_assert(sizeof(SColorAlignment_Image) == 16);

struct SColorAlignmentConfig {
    bool Enable;
    std::vector<int> ColorIndexList;  ///< The colours of the pattern, in drawing order.
    SColorAlignment_Image ColorAlignment_Image;
};
static_assert(sizeof(SColorAlignmentConfig) == 8 + sizeof(std::vector<int>) + sizeof(SColorAlignment_Image));

/// The lines of one colour in the colour-alignment pattern, counted from 0, ascending.
struct SColorAlignment_ColorInfo {
    int ColorIndex;
    std::vector<int> LinePositionList;
};
static_assert(sizeof(SColorAlignment_ColorInfo) == 8 + sizeof(std::vector<int>));

/// The base head of one line in the horizontal head alignment.
struct SHeadAlignmentBaseHead {
    int LineIndex;
    int HeadIndex;
};
static_assert(sizeof(SHeadAlignmentBaseHead) == 8);

/// The horizontal head-alignment pattern.
struct SHACH_Image {
    float HeadImageInterval_mm;
    float LineWidth_mm;
    float LineInterval_mm;
    float LoopInterval_mm;
    int LoopCount;
};
static_assert(sizeof(SHACH_Image) == 20);

struct SHeadAlignmentConfig_Horizontal {
    bool Enable;
    std::vector<SHeadAlignmentBaseHead> HACH_BaseHeadList;  ///< One entry a line, as long as only the setter adds.
    SHACH_Image HACH_Image;
};
static_assert(sizeof(SHeadAlignmentConfig_Horizontal) == 8 + sizeof(std::vector<int>) + sizeof(SHACH_Image) + 4);

/// The vertical head-alignment pattern.
struct SHACV_Image {
    float LineWidth_mm;
    int OverlapPercent;
    float DistanceBlock2Rectangle_mm;
    float LoopInterval_mm;
    int LoopCount;
};
static_assert(sizeof(SHACV_Image) == 20);

/// "CaliConfig_Mechanical.xml", which must exist: the patterns of five mechanical calibrations. The library keeps no
/// instance: every flat function loads the file afresh, so that a change on disk counts at the next call. A new object
/// offers the speeds Low, Middle and High (Middle current) and, as resolutions, the X job resolutions that the
/// library's resolution settings hold at that moment (the X printer maximum current).
///
/// The setters take their value unchecked unless they say otherwise; the flags, the colour list, the unit lists and the
/// support lists change only with the file.
class QV_API CSerialize_CaliConfig_Mechanical : public CSerialize_Base {
public:
    CSerialize_CaliConfig_Mechanical();
    CSerialize_CaliConfig_Mechanical(const CSerialize_CaliConfig_Mechanical& other);
    CSerialize_CaliConfig_Mechanical& operator=(const CSerialize_CaliConfig_Mechanical& other);
    ~CSerialize_CaliConfig_Mechanical() override;

    /// A speed that is not on offer is refused with "failure", and nothing changes.
    bool SurfaceParallel_PrintSpeed_Set(EPrintSpeedMode mode);
    /// An empty list sets the count to 0 and succeeds; else the count is always set, and a buffer too small logs
    /// "failure".
    bool SurfaceParallel_PrintSpeed_SupportList_Get(EPrintSpeedMode* buffer, int& count);
    /// A resolution that is not on offer is refused with "failure", and nothing changes.
    bool SurfaceParallel_Resolution_Set(int resolution);
    /// As SurfaceParallel_PrintSpeed_SupportList_Get.
    bool SurfaceParallel_Resolution_SupportList_Get(int* buffer, int& count);
    const SSurfaceParallel_Image& SurfaceParallel_Image_Get();
    bool SurfaceParallel_Image_Set(const SSurfaceParallel_Image& image);
    const std::vector<SSurfaceParallel_UnitInfo>& SurfaceParallel_UnitInfo_List();

    const SHeadVertical_Image& HeadVertical_Image_Get();
    /// Keeps UnsavedValue in this object only.
    bool HeadVertical_Image_Set(const SHeadVertical_Image& image);
    const std::vector<SHeadVertical_UnitInfo>& HeadVertical_UnitInfo_List();

    const SColorAlignmentConfig& ColorAlignmentConfig_Get();
    const std::vector<int>& ColorAlignment_ColorIndexList_Get();
    /// The lines of each colour. When the base colour is in the list, it takes every even line, 0 to 2m, and each of
    /// the m other entries of the list one odd line between, in list order; otherwise each entry takes the line of its
    /// position. Always true.
    bool ColorAlignment_ColorInfo_Get(std::vector<SColorAlignment_ColorInfo>& out);
    /// Always true.
    bool ColorAlignment_ImageConfig_Get(SColorAlignment_Image& out);
    bool ColorAlignment_ImageConfig_Set(const SColorAlignment_Image& image);

    const SHeadAlignmentConfig_Horizontal& HeadAlignmentConfig_Horizontal_Get();
    /// Copies the base heads and the image into `out`, and leaves its Enable alone. Always true.
    bool HeadAlignmentConfig_Horizontal_Get(SHeadAlignmentConfig_Horizontal& out);
    /// The base head of the line: 0, which is also a head, when the line has none.
    int HACH_BaseHeadIndex_Get(int lineIndex);
    /// Sets the base head of the line, adding the line if need be.
    bool HACH_BaseHeadIndex_Set(int lineIndex, int headIndex);
    const SHACH_Image& HACH_Image_Get();
    bool HACH_Image_Set(const SHACH_Image& image);

    const SHACV_Image& HACV_Image_Get();
    bool HACV_Image_Set(const SHACV_Image& image);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    /// A load starts the two unit lists afresh at the first element of the file that it reads; each unit array adds to
    /// them. A malformed number ends the load there, failed, and what was read before it stays.
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;
    friend struct SMechanicalCurrentAccess;  // the current speed and resolution, for the flat getters

    bool Release();

    bool Read_SurfaceParallel_SpeedInfo(tam::XmlNode* node);
    bool Write_SurfaceParallel_SpeedInfo(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SurfaceParallel_Speed_SupportList(tam::XmlNode* node);
    bool Write_SurfaceParallel_Speed_SupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SurfaceParallel_ResolutionInfo(tam::XmlNode* node);
    bool Write_SurfaceParallel_ResolutionInfo(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SurfaceParallel_Resolution_SupportList(tam::XmlNode* node);
    bool Write_SurfaceParallel_Resolution_SupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SurfaceParallel_Image(tam::XmlNode* node);
    bool Write_SurfaceParallel_Image(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SurfaceParallel_UnitInfo_Array(tam::XmlNode* node);
    bool Write_SurfaceParallel_UnitInfo_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SurfaceParallel_UnitInfo(tam::XmlNode* node);
    bool Write_SurfaceParallel_UnitInfo(tam::XmlDocument& doc, tam::XmlNode* parent,
                                        const SSurfaceParallel_UnitInfo& unit);
    bool Read_HeadVertical_Image(tam::XmlNode* node);
    bool Write_HeadVertical_Image(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_HeadVertical_UnitInfo_Array(tam::XmlNode* node);
    bool Write_HeadVertical_UnitInfo_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_HeadVertical_UnitInfo(tam::XmlNode* node);
    bool Write_HeadVertical_UnitInfo(tam::XmlDocument& doc, tam::XmlNode* parent, const SHeadVertical_UnitInfo& unit);
    bool Read_ColorAlignmentConfig(tam::XmlNode* node);
    bool Write_ColorAlignmentConfig(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_ColorAlignment_Image(tam::XmlNode* node);
    bool Write_ColorAlignment_Image(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_HeadAlignmentConfig_Horizontal(tam::XmlNode* node);
    bool Write_HeadAlignmentConfig_Horizontal(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_HACH_BaseHeadList(tam::XmlNode* node);
    bool Write_HACH_BaseHeadList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_HACH_BaseHead(tam::XmlNode* node);
    bool Write_HACH_BaseHead(tam::XmlDocument& doc, tam::XmlNode* parent, const SHeadAlignmentBaseHead& head);
    bool Read_HACH_Image(tam::XmlNode* node);
    bool Write_HACH_Image(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_HACV_Image(tam::XmlNode* node);
    bool Write_HACV_Image(tam::XmlDocument& doc, tam::XmlNode* parent);

    CCurrentValueAndCollection<EPrintSpeedMode> m_SurfaceParallel_Speed;
    CCurrentValueAndCollection<int> m_SurfaceParallel_Resolution;
    SSurfaceParallel_Image m_SurfaceParallel_Image{0, 0, 0, 0, 0, 1};
    std::vector<SSurfaceParallel_UnitInfo> m_SurfaceParallel_UnitInfo;
    SHeadVertical_Image m_HeadVertical_Image{5, 1, 0, 50, 5, 10, 1};
    std::vector<SHeadVertical_UnitInfo> m_HeadVertical_UnitInfo;
    SColorAlignmentConfig m_ColorAlignmentConfig{false, {}, {0, 0, 0, 0}};
    SHeadAlignmentConfig_Horizontal m_HeadAlignmentConfig_Horizontal{true, {}, {0, 10, 3, 10, 1}};
    SHACV_Image m_HACV_Image{20, 50, 2, 10, 1};
};
