/*
 * Turns calibration lengths in millimetres into whole pixel counts of at least 1: at 300 dpi, 10
 * mm gives 118.11, plus 0.5 and truncated 118, while 0 mm still gives 1.
 */
#include "quorvel/calibration/calibration_common.h"

#include "quorvel/support/checked.h"

namespace quorvel::calibration {

int Pixels(float length_mm, double dpi) {
    const double exact = static_cast<double>(length_mm) / 25.4 * dpi + 0.5;
    return std::max(1, Fit<int>(exact).value_or(1));
}

SStepConfig_FlagLine_Pixel FlagLine_Pixel(const SStepConfig_FlagLine& line, int xResolution, double yResolution) {
    return {line.NegativeOffset,
            line.PositiveOffset,
            Pixels(line.Width_mm, xResolution),
            line.Count,
            Pixels(line.Interval_Hor_mm, xResolution),
            Pixels(line.Interval_Ver_mm, yResolution)};
}

}  // namespace quorvel::calibration
