/*
 * Defines the ink colours and the texts by which CEnumHelper converts them.
 */
#pragma once

#include <cstdint>

#include "tamcommon/enumhelper.h"

/// An ink colour.
// clang-format off
enum class EColorCode : std::int32_t {
    // The order must match the texts below: Y is 1 and takes the second text. A colour inserted in
    // one list only shifts the later ones.
    None, Y, M, C, K, R, G, B, W, V, Wp, Or, Gr, Ly, Lm, Lc, Lk, Lly, Llm, Llc, Llk, Wx,
    Sp1, Sp2, Sp3, Sp4, Sp5, Sp6, Sp7, Sp8, Sp9
};
// clang-format on
template <>
inline constexpr auto kEnumTexts<EColorCode> = EnumTexts("None", "Y", "M", "C", "K", "R", "G", "B", "W", "V", "Wp",
                                                         "Or", "Gr", "Ly", "Lm", "Lc", "Lk", "Lly", "Llm", "Llc", "Llk",
                                                         "Wx", "Sp1", "Sp2", "Sp3", "Sp4", "Sp5", "Sp6", "Sp7", "Sp8",
                                                         "Sp9");
