// Starts on the printer in the working directory, changes one setting and reads it back.
#include <cstdio>

#include "quorvel/quorvel.h"

int main() {
    if (!QV_Initialize(0x00A4)) return 1;
    int length = 0;
    if (!QV_PrinterProperty_PrinterSubType_Current_Get(nullptr, length) || length <= 0) return 2;
    if (!QV_BasicConfig_XOrigin_mm_Set(12.5F) || QV_BasicConfig_XOrigin_mm_Get() != 12.5F) return 3;

    CSerialize_BasicConfig reread;  // an exported class, loaded from the file that the setter wrote
    if (!reread.Deserialize() || reread.XOrigin_mm_Get() != 12.5F) return 4;
    std::printf("host: head board %04X, sub-type of %d bytes, X origin %g mm\n", QV_HeadBoardType_Get(), length,
                static_cast<double>(reread.XOrigin_mm_Get()));
    return 0;
}
