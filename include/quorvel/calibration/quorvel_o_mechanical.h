// The mechanical calibration patterns; see CSerialize_CaliConfig_Mechanical.
#pragma once

#include "quorvel/calibration/serialize_caliconfig_mechanical.h"
#include "quorvel/export.h"

// Each function loads the file afresh. When that fails it logs "failure", changes and writes nothing, and gives false
// (a getter of a value: the value of a new object, or what the load read before it failed; the base head: 0).
extern "C" {

QV_API bool QV_Mechanical_SurfaceParallel_PrintSpeedList_Get(EPrintSpeedMode* buffer, int& count);
QV_API EPrintSpeedMode QV_Mechanical_SurfaceParallel_PrintSpeed_Get();
QV_API bool QV_Mechanical_SurfaceParallel_PrintSpeed_Set(EPrintSpeedMode mode);
QV_API bool QV_Mechanical_SurfaceParallel_ResolutionList_Get(int* buffer, int& count);
QV_API int QV_Mechanical_SurfaceParallel_Resolution_Get();
QV_API bool QV_Mechanical_SurfaceParallel_Resolution_Set(int resolution);
QV_API bool QV_Mechanical_SurfaceParallel_ImageConfig_Get(SSurfaceParallel_Image& image);
QV_API bool QV_Mechanical_SurfaceParallel_ImageConfig_Set(const SSurfaceParallel_Image& image);
QV_API bool QV_Mechanical_HeadVertical_ImageConfig_Get(SHeadVertical_Image& image);
QV_API bool QV_Mechanical_HeadVertical_ImageConfig_Set(const SHeadVertical_Image& image);
/// An empty list sets the count to 0 and succeeds.
QV_API bool QV_Mechanical_ColorAlignment_ColorIndexList_Get(int* buffer, int& count);
QV_API bool QV_Mechanical_ColorAlignment_ImageConfig_Get(SColorAlignment_Image& image);
QV_API bool QV_Mechanical_ColorAlignment_ImageConfig_Set(const SColorAlignment_Image& image);
QV_API bool QV_Mechanical_HACH_Enable_Get();
QV_API int QV_Mechanical_HACH_BaseHeadIndex_Get(int lineIndex);
QV_API bool QV_Mechanical_HACH_BaseHeadIndex_Set(int lineIndex, int headIndex);
QV_API bool QV_Mechanical_HACH_Image_Get(SHACH_Image& image);
QV_API bool QV_Mechanical_HACH_Image_Set(const SHACH_Image& image);
QV_API bool QV_Mechanical_HACV_Image_Get(SHACV_Image& image);
QV_API bool QV_Mechanical_HACV_Image_Set(const SHACV_Image& image);
}
