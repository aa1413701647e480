// The drive outputs; see CSerialize_DeviceDriveParam.
#pragma once

#include "quorvel/export.h"
#include "quorvel/motion/serialize_devicedriveparam.h"

extern "C" {

QV_API bool QV_DeviceDriveParam_DisplayAsCheckBox_Get();
QV_API bool QV_DeviceDriveParam_GroupName_Get(char* buffer, int& length);
QV_API int QV_DeviceDriveParam_ControlColumnCount_Get();
/// A count that is too small is left as it was.
QV_API bool QV_DeviceDriveParam_DriveParamIndexList_Get(int* buffer, int& count);
/// False, with the length unchanged, if no output has the number.
QV_API bool QV_DeviceDriveParam_DriveIndex_2_DisplayName(int driveIndex, char* buffer, int& length);
QV_API int QV_DeviceDriveParam_PrintingSignal_output_Get();
QV_API bool QV_DeviceDriveParam_PrintingSignal_output_Set(int output);
}
