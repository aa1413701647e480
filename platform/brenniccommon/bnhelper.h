#pragma once

#include <string>
#include <vector>

#include "brenniccommon/colorcode.h"
#include "os/export.h"

class PLATFORM_API CBNHelper {
public:
    /// Replaces `colors` by the colours of a colour-set text: their texts run together, as in "YMCKLcLmW", the longest
    /// match taken first. An empty text names none. False, with the list empty, when anything else is in the text.
    static bool ColorModeString_2_ColorCodeList(std::string text, std::vector<EColorCode>& colors);
};
