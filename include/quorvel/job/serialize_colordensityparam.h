#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

struct SColorDensityParam {
    EColorCode ColorCode = EColorCode::None;
    int ColorDensity = 100;  ///< Also what a file entry without a density holds.
};
static_assert(sizeof(SColorDensityParam) == 8);

/// The volume of each drop size, in picolitres.
struct SInkSize {
    float Small_pl;
    float Middle_pl;
    float Big_pl;
};
static_assert(sizeof(SInkSize) == 12);

/// "ColorDensityParam.xml": a density for each ink colour, and the drop volumes. The file must exist. Where it names a
/// colour twice, the first entry counts. Each setter saves the whole file at once: false when the save fails, with the
/// new value kept in memory.
class QV_API CSerialize_ColorDensityParam : public CSerialize_Base {
public:
    CSerialize_ColorDensityParam();
    CSerialize_ColorDensityParam(const CSerialize_ColorDensityParam& other);
    CSerialize_ColorDensityParam& operator=(const CSerialize_ColorDensityParam& other);
    ~CSerialize_ColorDensityParam() override;

    /// 100 for a colour without an entry.
    int ColorDensity_Get(EColorCode color);
    /// Changes the colour's entry, or appends one.
    bool ColorDensity_Set(EColorCode color, int density);

    const SInkSize& InkSize_Get();
    bool InkSize_Set(const SInkSize& inkSize);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    /// Loading appends the file's entries to those held.
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_ColorDensityParam_Array(tam::XmlNode* node);
    /// Appends the entry to `params`.
    bool Read_ColorDensityParam(tam::XmlNode* node, std::vector<SColorDensityParam>& params);
    bool Read_SInkSize(tam::XmlNode* node);
    bool Write_ColorDensityParam_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Write_ColorDensityParam(tam::XmlDocument& doc, tam::XmlNode* parent, const SColorDensityParam& param);
    bool Write_SInkSize(tam::XmlDocument& doc, tam::XmlNode* parent);

    std::vector<SColorDensityParam> m_ColorDensityParams;
    SInkSize m_InkSize{0, 0, 0};
};

extern "C" QV_API CSerialize_ColorDensityParam* QV_ColorDensityParam();
