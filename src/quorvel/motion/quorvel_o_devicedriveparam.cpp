#include "quorvel/motion/quorvel_o_devicedriveparam.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_DeviceDriveParam_DisplayAsCheckBox_Get() {
    return QV_DeviceDriveParam()->DisplayAsCheckBox_Get();
}

bool QV_DeviceDriveParam_GroupName_Get(char* buffer, int& length) {
    const auto copy = [&] { return CopyOut(QV_DeviceDriveParam()->GroupName_Get(), buffer, length); };
    return QV_CHECK(Guard(QV_HERE, false, copy));
}

int QV_DeviceDriveParam_ControlColumnCount_Get() {
    return QV_DeviceDriveParam()->ControlColumnCount_Get();
}

bool QV_DeviceDriveParam_DriveParamIndexList_Get(int* buffer, int& count) {
    const auto copy = [&] { return QV_DeviceDriveParam()->DriveParamIndexList_Get(buffer, count); };
    return Guard(QV_HERE, false, copy);
}

bool QV_DeviceDriveParam_DriveIndex_2_DisplayName(int driveIndex, char* buffer, int& length) {
    return QV_DeviceDriveParam()->DriveIndex_2_DisplayName(driveIndex, buffer, length);
}

int QV_DeviceDriveParam_PrintingSignal_output_Get() {
    return QV_DeviceDriveParam()->PrintingSignal_output_Get();
}

bool QV_DeviceDriveParam_PrintingSignal_output_Set(int output) {
    return QV_DeviceDriveParam()->PrintingSignal_output_Set(output);
}
