// The resolutions; see CSerialize_Resolution. These functions log nothing of their own.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_resolution.h"

extern "C" {

QV_API int QV_XFireResolution_Min_Get();

QV_API int QV_XFireResolution_Max_Get();
QV_API bool QV_XFireResolution_Max_Set(int resolution);
QV_API bool QV_XFireResolution_Max_SupportList_Get(int* buffer, int& count);

QV_API int QV_XPrinterResolution_Min_Get();
QV_API int QV_XPrinterResolution_Max_Get();
/// Rescale every X resolution: see CSerialize_Resolution.
QV_API bool QV_XPrinterResolution_Min_Set(int resolution);
QV_API bool QV_XPrinterResolution_Max_Set(int resolution);

/// Only those not below the minimum X fire resolution; false, with the count unchanged, when there are none.
QV_API bool QV_XJobResolution_SupportList_Get(int* buffer, int& count);
QV_API bool QV_YJobResolution_SupportList_Get(int* buffer, int& count);
}
