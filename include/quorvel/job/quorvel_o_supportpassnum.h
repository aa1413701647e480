// The pass numbers with which a job can be printed.
#pragma once

#include <vector>

#include "quorvel/export.h"

/// Each base pass number of the data-processing options times the whole number of times that the job resolutions hold
/// the head's Y resolution and the current maximum X fire resolution (the X factor at least 1), in dots per inch.
/// False when the head's Y resolution or the X fire resolution is 0, when the Y job resolution is below the head's,
/// when a pass number would leave the range of int (`passNums` then holds the base pass numbers), and when there is no
/// base pass number (`passNums` then empty).
QV_API bool QV_SupportPassNumVector_Get(int xJobResolution, int yJobResolution, std::vector<int>& passNums);

extern "C" {

/// The same, copied out. A failure leaves the count alone.
QV_API bool QV_SupportPassNumList_Get(int xJobResolution, int yJobResolution, int* buffer, int& count);
}
