#pragma once

#include <cstdint>
#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/enumhelper.h"

/// The sides of the picture beside which the ink stripe is printed.
enum class EColorBarShowMode : std::int32_t { None, Left, Right, Both };
template <>
inline constexpr auto kEnumTexts<EColorBarShowMode> = EnumTexts("None", "Left", "Right", "Both");

/// The density of the stripe, in percent.
enum class EColorBarDensity : std::int32_t { None, _12, _25, _50, _75, _100 };
template <>
inline constexpr auto kEnumTexts<EColorBarDensity> = EnumTexts("None", "12", "25", "50", "75", "100");

#pragma pack(push, 1)
/// A colour bar printed beside the picture.
struct SInkStripeParam {
    EColorBarShowMode ShowMode;
    EColorBarDensity Density;
    float Offset_mm;
    float Width_mm;
    bool Overlap;
    bool AlignmentWithPicture;
};

/// A band into which the heads spit while printing.
struct SSpitSlotParam {
    bool Enable;
    float Position_mm;
    float Width_mm;
};
#pragma pack(pop)
static_assert(sizeof(SInkStripeParam) == 18);
static_assert(sizeof(SSpitSlotParam) == 9);

/// "InkStripeConfig.xml": the ink stripe and the spit slot. The file must exist; what it leaves out keeps its default:
/// no stripe, density 100, offset and width 10 mm, overlap on, not aligned with the picture; no spit slot, at 1000 mm,
/// 10 mm wide.
class QV_API CSerialize_InkStripeConfig : public CSerialize_Base {
public:
    /// The defaults above.
    CSerialize_InkStripeConfig();
    CSerialize_InkStripeConfig(const CSerialize_InkStripeConfig& other);
    CSerialize_InkStripeConfig& operator=(const CSerialize_InkStripeConfig& other);
    ~CSerialize_InkStripeConfig() override;

    const SInkStripeParam& InkStripeParam_Get();
    bool InkStripeParam_Set(const SInkStripeParam& param);

    const SSpitSlotParam& SpitSlotParam_Get();
    bool SpitSlotParam_Set(const SSpitSlotParam& param);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_InkStripeParam(tam::XmlNode* node);
    bool Write_InkStripeParam(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SpitSlotParam(tam::XmlNode* node);
    bool Write_SpitSlotParam(tam::XmlDocument& doc, tam::XmlNode* parent);

    SInkStripeParam m_InkStripeParam{EColorBarShowMode::None, EColorBarDensity::_100, 10, 10, true, false};
    SSpitSlotParam m_SpitSlotParam{false, 1000, 10};
};

QV_API CSerialize_InkStripeConfig& QV_InkStripeConfig();

extern "C" {

QV_API bool QV_InkStripeParam_Get(SInkStripeParam& param);
QV_API bool QV_InkStripeParam_Set(const SInkStripeParam& param);
QV_API bool QV_SpitSlotParam_Get(SSpitSlotParam& param);
QV_API bool QV_SpitSlotParam_Set(const SSpitSlotParam& param);
}
