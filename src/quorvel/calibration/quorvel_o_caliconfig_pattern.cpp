#include "quorvel/calibration/quorvel_o_caliconfig_pattern.h"
#include "quorvel/support/log.h"

bool QV_CaliConfig_Pattern_CaliPatternConfig_Get(SCaliPatternConfig& config) {
    config = QV_CaliConfig_Pattern().CaliPatternConfig_Get();
    return true;
}

bool QV_CaliConfig_Pattern_CaliPatternConfig_Set(const SCaliPatternConfig& config) {
    return QV_CHECK(QV_CaliConfig_Pattern().CaliPatternConfig_Set(config));
}

EDotSizeMode QV_CaliConfig_Pattern_DotSizeMode_Get() {
    return QV_CaliConfig_Pattern().DotSizeMode_Get();
}

bool QV_CaliConfig_Pattern_DotSizeMode_Set(EDotSizeMode mode) {
    return QV_CHECK(QV_CaliConfig_Pattern().DotSizeMode_Set(mode));
}

bool QV_CaliConfig_Pattern_DotSizeMode_SupportList_Get(EDotSizeMode* buffer, int& count) {
    return QV_CHECK(QV_CaliConfig_Pattern().DotSizeMode_SupportList_Get(buffer, count));
}
