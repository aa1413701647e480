/*
 * Answers questions about ink channel configurations by forwarding to the shared configuration
 * object. That object may be null, so its pointer is fetched and tested on each call before use,
 * and a null one yields 0 or false.
 */
#include "quorvel/layout/quorvel_o_inkchannelconfig.h"

#include "quorvel/support/log.h"

using namespace quorvel;

int QV_InkChannelConfig_ConfigCount_Get() {
    CSerialize_InkChannelConfig* config = QV_InkChannelConfig();
    return config == nullptr ? 0 : config->ConfigCount_Get();
}

bool QV_InkChannelConfig_ConfigName_Get(int configIndex, wchar_t* name, int& length) {
    CSerialize_InkChannelConfig* config = QV_InkChannelConfig();
    return QV_CHECK(config && Guard(false, [&] { return config->ConfigName_Get(configIndex, name, length); }));
}

int QV_InkChannelConfig_HeadCount_Get(int configIndex) {
    CSerialize_InkChannelConfig* config = QV_InkChannelConfig();
    const int heads = config == nullptr ? 0 : Guard(0, [&] { return config->HeadCount_Get(configIndex); });
    // A count of 0 is treated as failure whatever its source: a null configuration, the Guard
    // fallback or the configuration's own answer.
    if (heads == 0) QV_FAILURE();
    return heads;
}

int QV_InkChannelConfig_UnitCount_Get(int configIndex, int headIndex) {
    CSerialize_InkChannelConfig* config = QV_InkChannelConfig();
    // The null test must stand first, since ConfigCount_Get is called through the pointer. With 3
    // configurations, indexes 0 to 2 pass and 3 is refused.
    const bool known = config != nullptr && configIndex >= 0 && configIndex < config->ConfigCount_Get();
    if (!known) {
        QV_FAILURE();
        return 0;
    }
    return config->UnitCount_Get(configIndex, headIndex);
}

bool QV_InkChannelConfig_InkChannelInfo_Get(int configIndex, int headIndex, int unitIndex, SInkChannelInfo& info) {
    CSerialize_InkChannelConfig* config = QV_InkChannelConfig();
    return QV_CHECK(config && Guard(false, [&] {
                        // The lookup finishes before info is assigned, so one that throws leaves
                        // the caller's record unchanged.
                        info = config->InkChannelInfo_Get(configIndex, headIndex, unitIndex);
                        return true;
                    }));
}
