#include "quorvel/job/quorvel_o_resolution.h"

#include "quorvel/support/log.h"

using namespace quorvel;

int QV_XFireResolution_Min_Get() {
    return QV_Resolution().XFireResolution_Min_Get();
}

int QV_XFireResolution_Max_Get() {
    return QV_Resolution().XFireResolution_Max_Get();
}

bool QV_XFireResolution_Max_Set(int resolution) {
    return QV_Resolution().XFireResolution_Max_Set(resolution);
}

bool QV_XFireResolution_Max_SupportList_Get(int* buffer, int& count) {
    return QV_Resolution().XFireResolution_Max_SupportList_Get(buffer, count);
}

int QV_XPrinterResolution_Min_Get() {
    return QV_Resolution().XPrinterResolution_Min_Get();
}

int QV_XPrinterResolution_Max_Get() {
    return QV_Resolution().XPrinterResolution_Max_Get();
}

bool QV_XPrinterResolution_Min_Set(int resolution) {
    return Guard(QV_HERE, false, [&] { return QV_Resolution().XPrinterResolution_Min_Set(resolution); });
}

bool QV_XPrinterResolution_Max_Set(int resolution) {
    return Guard(QV_HERE, false, [&] { return QV_Resolution().XPrinterResolution_Max_Set(resolution); });
}

bool QV_XJobResolution_SupportList_Get(int* buffer, int& count) {
    return Guard(QV_HERE, false, [&] { return QV_Resolution().XJobResolution_SupportList_Get(buffer, count); });
}

bool QV_YJobResolution_SupportList_Get(int* buffer, int& count) {
    return QV_Resolution().YJobResolution_SupportList_Get(buffer, count);
}
