#pragma once

#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// "FeatherOption.xml": how the edges of passes are feathered. Each setting is a current value with the values that may
/// be offered for it; a setter stores any value, listed or not. Only the file changes the lists. When the file is
/// missing or damaged, start-up writes it anew. Each setter saves the whole file at once: false when the save fails,
/// with the new value kept in memory.
class QV_API CSerialize_FeatherOption : public CSerialize_Base {
public:
    CSerialize_FeatherOption();
    CSerialize_FeatherOption(const CSerialize_FeatherOption& other);
    CSerialize_FeatherOption& operator=(const CSerialize_FeatherOption& other);
    ~CSerialize_FeatherOption() override;

    EFeatherMode FeatherMode_Get();
    bool FeatherMode_Set(EFeatherMode mode);
    /// No record when the buffer is too small.
    bool FeatherMode_SupportList_Get(EFeatherMode* buffer, int& count);

    EFeatherNozzleType FeatherNozzleType_Get();
    bool FeatherNozzleType_Set(EFeatherNozzleType type);
    bool FeatherNozzleType_SupportList_Get(EFeatherNozzleType* buffer, int& count);

    int FeatherNozzlePercent_Get();
    bool FeatherNozzlePercent_Set(int percent);
    bool FeatherNozzlePercent_SupportList_Get(int* buffer, int& count);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Write_FeatherModeInfo(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_FeatherModeInfo(tam::XmlNode* node);
    bool Write_FeatherModeSupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_FeatherModeSupportList(tam::XmlNode* node);
    bool Write_FeatherNozzleTypeInfo(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_FeatherNozzleTypeInfo(tam::XmlNode* node);
    bool Write_FeatherNozzleTypeSupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_FeatherNozzleTypeSupportList(tam::XmlNode* node);
    bool Write_FeatherNozzlePercentInfo(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_FeatherNozzlePercentInfo(tam::XmlNode* node);
    bool Write_FeatherNozzlePercent_SupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_FeatherNozzlePercent_SupportList(tam::XmlNode* node);

    CCurrentValueAndCollection<EFeatherMode> m_FeatherMode;
    CCurrentValueAndCollection<EFeatherNozzleType> m_FeatherNozzleType;
    CCurrentValueAndCollection<int> m_FeatherNozzlePercent;
};

QV_API CSerialize_FeatherOption& QV_FeatherOption();
