#include "quorvel/job/quorvel_o_jobdatacontrollerparam.h"

bool QV_JobDataControllerParam_PrintParam_Get(SPrintParam& param) {
    param = QV_JobDataControllerParam()->PrintParam_Get();
    return true;
}

bool QV_JobDataControllerParam_PrintParam_Set(const SPrintParam& param) {
    return QV_JobDataControllerParam()->PrintParam_Set(param);
}
