#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// A drive output that the host offers to the user.
struct SDeviceDriveParam_Single {
    std::string DisplayName;
    int DriveIndex;  ///< The number of the output.
};

/// "DeviceDriveParam.xml": the drive outputs that the host offers, how it shows them, and the output of the printing
/// signal. A missing file leaves the defaults. Only the printing-signal output can be set; its setter saves the file at
/// once, and a failed save keeps the new value in memory.
class QV_API CSerialize_DeviceDriveParam : public CSerialize_Base {
public:
    CSerialize_DeviceDriveParam();
    CSerialize_DeviceDriveParam(const CSerialize_DeviceDriveParam& other);
    CSerialize_DeviceDriveParam& operator=(const CSerialize_DeviceDriveParam& other);
    ~CSerialize_DeviceDriveParam() override;

    /// False by default.
    bool DisplayAsCheckBox_Get();
    std::string GroupName_Get();
    /// 4 by default.
    int ControlColumnCount_Get();
    /// The output numbers in order. Unlike other list getters, a count that is too small is left as it was.
    bool DriveParamIndexList_Get(int* buffer, int& count);
    /// The name of the first output of that number, as a text getter gives it. False, with the length unchanged, if
    /// no output has the number.
    bool DriveIndex_2_DisplayName(int driveIndex, char* buffer, int& length);

    /// -1, none, by default.
    int PrintingSignal_output_Get();
    bool PrintingSignal_output_Set(int output);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool m_DisplayAsCheckBox = false;
    std::string m_GroupName;
    int m_ControlColumnCount = 4;
    std::vector<SDeviceDriveParam_Single> m_DeviceDriveParamList;
    int m_PrintingSignal_output = -1;
};

extern "C" QV_API CSerialize_DeviceDriveParam* QV_DeviceDriveParam();
