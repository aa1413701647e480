#include "quorvel/motion/quorvel_o_lcdconfig.h"

ELcdMode QV_LCDConfig_LcdMode_Get() {
    return QV_LCDConfig()->LcdMode_Get();
}

bool QV_LCDConfig_LcdMode_Set(ELcdMode mode) {
    return QV_LCDConfig()->LcdMode_Set(mode);
}
