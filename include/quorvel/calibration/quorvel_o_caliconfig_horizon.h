// The horizontal and bidirectional calibration patterns; see CSerialize_CaliConfig_Horizon.
#pragma once

#include "quorvel/calibration/serialize_caliconfig_horizon.h"
#include "quorvel/export.h"

extern "C" {

/// Always true.
QV_API bool QV_CaliConfig_Horizon_Param_Get(SCaliParam_Horizontal& param);
/// Stores and saves the parameters. A new base colour then re-bases every horizontal result on the new base draw unit
/// and saves "CaliInfo_Horizon.xml" too; with no base draw unit that only completes the results with the cart's units.
QV_API bool QV_CaliConfig_Horizon_Param_Set(const SCaliParam_Horizontal& param);
QV_API bool QV_CaliConfig_Horizon_SelectedUnitIdList_Set(int* ids, int count);
/// The first unit of the head layout whose "Pattern_Layout" colour is the base colour; -1 when there is none.
QV_API int QV_CaliConfig_Horizon_BaseDrawUnitId_Get();

QV_API EDotSizeMode QV_CaliConfig_Bidirection_DotSizeMode_Get();
/// Refuses a mode that is not on offer.
QV_API bool QV_CaliConfig_Bidirection_DotSizeMode_Set(EDotSizeMode mode);
QV_API bool QV_CaliConfig_Bidirection_DotSizeMode_SupportList_Get(EDotSizeMode* buffer, int& count);
}
