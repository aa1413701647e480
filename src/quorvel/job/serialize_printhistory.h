#pragma once

#include <string>
#include <vector>

#include "quorvel/framework/serialize_base.h"

/// One printed job.
struct SPrintHistoryRecord {
    int PrintTime_Year = 0;  ///< Local time of recording.
    int PrintTime_Month = 0;
    int PrintTime_Day = 0;
    int PrintTime_Hour = 0;
    int PrintTime_Minute = 0;
    int PrintTime_Second = 0;
    std::string JobFullPath;
    int PassNum = 0;
    float PrintArea = 0;  ///< Square metres.
    float PrintedLength_m = 0;
    bool Cancelled = false;
};

/// "PrintHistory.xml": the journal of printed jobs, oldest first. A missing file is an empty journal. Hosts reach it
/// through the flat functions only.
class CSerialize_PrintHistory : public CSerialize_Base {
public:
    /// Appends a record with the local time, first dropping the oldest one while the journal holds its maximum or more,
    /// and saves. A NaN or infinite area or length is refused before anything changes.
    bool PrintHistoryRecord_Add(std::string jobFullPath, int passNum, bool cancelled, float printArea,
                                float printedLength_m);
    bool Property_JobFullPath_Get(int index, wchar_t* buffer, int& length);

    int RecordCount_Get() const;
    /// Null, with a "failure" record, for an index outside the journal.
    const SPrintHistoryRecord* Record_Get(int index) const;

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    /// A record with a malformed number fails the load, but the records around it are all kept.
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_PrintHistoryRecord_Array(tam::XmlNode* node);
    bool Read_PrintHistoryRecord(tam::XmlNode* node);
    bool Write_PrintHistoryRecord_Array(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    bool Write_PrintHistoryRecord(tam::XmlDocument& doc, tam::XmlNode* parent, const SPrintHistoryRecord& record) const;

    int m_MaxCount_of_PrintHistoryRecord = 1000;
    std::vector<SPrintHistoryRecord> m_Records;
};
