#pragma once

#include "quorvel/export.h"

/// Lets a calibration run print with an X offset of its own, without touching the stored one.
class QV_API CXOffset_Filter {
public:
    /// The override while it is above 0.1 mm, with an informational record; else the stored offset of the basic job
    /// settings.
    static float XOffset_mm_Get();

    /// 0 when the library is loaded; never saved.
    static float ms_xOffset_mm_4Calibration;
};
