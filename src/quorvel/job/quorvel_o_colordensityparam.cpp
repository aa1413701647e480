#include "quorvel/job/quorvel_o_colordensityparam.h"

#include "quorvel/support/log.h"

using namespace quorvel;

int QV_ColorDensityParam_ColorDensity_Get(EColorCode color) {
    return QV_ColorDensityParam()->ColorDensity_Get(color);
}

bool QV_ColorDensityParam_ColorDensity_Set(EColorCode color, int density) {
    return Guard(QV_HERE, false, [&] { return QV_ColorDensityParam()->ColorDensity_Set(color, density); });
}

bool QV_ColorDensityParam_InkSize_Get(SInkSize& inkSize) {
    inkSize = QV_ColorDensityParam()->InkSize_Get();
    return true;
}

bool QV_ColorDensityParam_InkSize_Set(const SInkSize& inkSize) {
    return QV_ColorDensityParam()->InkSize_Set(inkSize);
}
