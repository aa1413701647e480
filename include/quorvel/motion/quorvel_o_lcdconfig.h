// The front panel; see CSerialize_LCDConfig.
#pragma once

#include "quorvel/export.h"
#include "quorvel/motion/serialize_lcdconfig.h"

extern "C" {

QV_API ELcdMode QV_LCDConfig_LcdMode_Get();
/// Also sets the mode's own row addresses.
QV_API bool QV_LCDConfig_LcdMode_Set(ELcdMode mode);
}
