// The job data controller; see CSerialize_JobDataControllerParam.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_jobdatacontrollerparam.h"

extern "C" {

/// The record as stored, not limited. Always true.
QV_API bool QV_JobDataControllerParam_PrintParam_Get(SPrintParam& param);
QV_API bool QV_JobDataControllerParam_PrintParam_Set(const SPrintParam& param);
}
