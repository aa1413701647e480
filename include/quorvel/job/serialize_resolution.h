#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/framework/serialize_base.h"

/// "ResolutionOption.xml": the printer's resolutions, all in dots per inch. An unset value is -1 (the current X fire
/// resolution: 0). The lists keep the order of the file, repeats included. A load replaces the X job list but adds to
/// the X fire and Y job lists, which are empty at start-up. Each setter saves the whole file at once: false when the
/// save fails, with the new values kept in memory.
class QV_API CSerialize_Resolution : public CSerialize_Base {
public:
    CSerialize_Resolution();
    CSerialize_Resolution(const CSerialize_Resolution& other);
    CSerialize_Resolution& operator=(const CSerialize_Resolution& other);
    ~CSerialize_Resolution() override;

    int XFireResolution_Min_Get();

    /// The current maximum X fire resolution, by which jobs are divided into passes. Setting it checks nothing against
    /// its list.
    int XFireResolution_Max_Get();
    bool XFireResolution_Max_Set(int resolution);
    bool XFireResolution_Max_SupportList_Get(int* buffer, int& count);

    int XPrinterResolution_Min_Get();
    int XPrinterResolution_Max_Get();

    /// Rescales every X value (the fire resolutions and their list, both printer resolutions, the X job list) by the
    /// new minimum over the old one, each value divided by the old minimum first and the quotient truncated: with a
    /// minimum of 300, a value of 1000 becomes 1800 for a new minimum of 600. The Y job list stays. Refused, with
    /// nothing changed, for a new minimum below 1, a stored minimum of 0, or a value that would leave the range of int.
    bool XPrinterResolution_Min_Set(int resolution);
    /// Rescales as XPrinterResolution_Min_Set does, to the new maximum divided by the ratio of the stored maximum to
    /// the stored minimum (both divisions truncated). So the new maximum is reached exactly only when it is a multiple
    /// of that ratio. Refused, with nothing changed, when the ratio is 0 or the new minimum would be below 1.
    bool XPrinterResolution_Max_Set(int resolution);

    /// The X job resolutions that are not below the minimum X fire resolution, in list order. False when none is.
    bool XJobResolution_SupportList_Get(std::vector<int>& list);
    /// The same. When none is, false with the count unchanged.
    bool XJobResolution_SupportList_Get(int* buffer, int& count);

    /// The smallest Y job resolution; -1 for an empty list.
    int YJobResolution_Min_Get();
    bool YJobResolution_SupportList_Get(std::vector<int>& list);
    bool YJobResolution_SupportList_Get(int* buffer, int& count);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    /// Frees both job lists; the destructor does the same of itself.
    bool Release();

    bool Read_XFireResolution_Min(tam::XmlNode* node);
    bool Write_XFireResolution_Min(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_XFireResolution_Max(tam::XmlNode* node);
    bool Write_XFireResolution_Max(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_XFireResolution_SupportList(tam::XmlNode* node);
    bool Write_XFireResolution_SupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    // The X and Y job lists.
    bool Read_XPrinterResolution(tam::XmlNode* node);
    bool Write_XPrinterResolution(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_XPrinterResolution_SupportList(tam::XmlNode* node);
    bool Write_XPrinterResolution_SupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_YPrinterResolution(tam::XmlNode* node);
    bool Write_YPrinterResolution(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_YPrinterResolution_SupportList(tam::XmlNode* node);
    bool Write_YPrinterResolution_SupportList(tam::XmlDocument& doc, tam::XmlNode* parent);

    int m_XFireResolution_Min = -1;
    CCurrentValueAndCollection<int> m_XFireResolution_Max;
    int m_XPrinterResolution_Min = -1;
    int m_XPrinterResolution_Max = -1;
    std::vector<int> m_XJobResolution;
    std::vector<int> m_YJobResolution;
};

/// The library's instance.
QV_API CSerialize_Resolution& QV_Resolution();
