// The enumerations that several areas share, each with the texts by which the files name its values.
#pragma once

#include <cstdint>

#include "brenniccommon/colorcode.h"
#include "tamcommon/enumhelper.h"

/// A drive waveform of the heads.
enum class EWaveformMode : std::int32_t { None, _01, _02, _03, _04, _05, _06, _07, _08, _09, _10, _11, _12, _13, _14 };
// The texts stand in the order of the enumerators, so a new value and its text go in at the same
// place: _01 is 1 and its text comes second, after that of 0. The text of None is "_None", with an
// underscore that the enumerator lacks. The specialisation must say inline itself, since it does
// not take that from the template, and several source files may include this header.
template <>
inline constexpr auto kEnumTexts<EWaveformMode> = EnumTexts("_None", "_01", "_02", "_03", "_04", "_05", "_06", "_07",
                                                            "_08", "_09", "_10", "_11", "_12", "_13", "_14");

// The numbers equal the digits in the names, 1 to 3. None is 0, so a value-initialised variable,
// such as m_Current of a CCurrentValueAndCollection before a default is set, holds None and not a
// size.
enum class EDotSizeMode : std::int32_t { None, _1_Small, _2_Middle, _3_Big };
template <>
inline constexpr auto kEnumTexts<EDotSizeMode> = EnumTexts("_None", "_1_Small", "_2_Middle", "_3_Big");

enum class EPrintSpeedMode : std::int32_t { None, Low, Middle, High };
template <>
inline constexpr auto kEnumTexts<EPrintSpeedMode> = EnumTexts("None", "Low", "Middle", "High");

// Back2Front is 1 here but 2 in EUnitDirection, so a cast from one enumeration to the other turns
// the direction round; convert by name.
enum class EScanDirection_Y : std::int32_t { None, Back2Front, Front2Back };
template <>
inline constexpr auto kEnumTexts<EScanDirection_Y> = EnumTexts("None", "Back2Front", "Front2Back");

/// A motor axis.
enum class EMotorIdType : std::int32_t { None, X, Y, Z, M4, M5, M6 };
template <>
inline constexpr auto kEnumTexts<EMotorIdType> = EnumTexts("None", "X", "Y", "Z", "M4", "M5", "M6");

/// A direction of motion that means the same for every axis.
enum class EDirectionGeneralType : std::int32_t { None, Positive, Negative };
template <>
inline constexpr auto kEnumTexts<EDirectionGeneralType> = EnumTexts("None", "Positive", "Negative");

/// The way in which the nozzles of a unit are numbered.
enum class EUnitDirection : std::int32_t { None, Front2Back, Back2Front };
template <>
inline constexpr auto kEnumTexts<EUnitDirection> = EnumTexts("None", "Front2Back", "Back2Front");

/// How a colour group's units share the dots of a job.
enum class EMiddleFeatherStyle : std::int32_t {
    None,
    Split_XRes_2,
    Split_YRes_2,
    Split_YRes_3,
    Split_YRes_4,
    // A value of its own, 5, because the numbers are not bit flags: Split_XRes_2 | Split_YRes_2
    // would be 1 | 2 = 3, which is Split_YRes_3.
    Split_XRes_2_and_YRes_2
};
template <>
inline constexpr auto kEnumTexts<EMiddleFeatherStyle> = EnumTexts("None", "Split_XRes_2", "Split_YRes_2",
                                                                  "Split_YRes_3", "Split_YRes_4",
                                                                  "Split_XRes_2_and_YRes_2");

/// Where a unit's print data come from.
enum class EColorDataSource : std::int32_t { None, Rip, Custom };
template <>
inline constexpr auto kEnumTexts<EColorDataSource> = EnumTexts("None", "Rip", "Custom");

// Bidirection is 3, which is also Left2Right | Right2Left (1 | 2); a value inserted before it
// would end that.
enum class EScanMode_X : std::int32_t { None, Left2Right, Right2Left, Bidirection };
template <>
inline constexpr auto kEnumTexts<EScanMode_X> = EnumTexts("None", "Left2Right", "Right2Left", "Bidirection");

/// Where an axis is sent before or after a job.
enum class EAxisPosition : std::int32_t {
    None,
    Origin,
    End,
    Space,
    Space_Without_Backward,
    PrintStartPosition_X,
    PrintStartPosition_Y
};
template <>
inline constexpr auto kEnumTexts<EAxisPosition> = EnumTexts("None", "Origin", "End", "Space", "Space_Without_Backward",
                                                            "PrintStartPosition_X", "PrintStartPosition_Y");

enum class EDataPushStyle : std::int32_t { None, ByUnit, ByPixelBits };
template <>
inline constexpr auto kEnumTexts<EDataPushStyle> = EnumTexts("None", "ByUnit", "ByPixelBits");

// High comes first, as 1, and Low is 2: the reverse of EPrintSpeedMode, where Low is 1 and High is
// 3.
enum class EFirstBitStyle : std::int32_t { None, High, Low };
template <>
inline constexpr auto kEnumTexts<EFirstBitStyle> = EnumTexts("None", "High", "Low");

/// Bits per pixel.
enum class EPrinterSupportBits : std::int32_t { None, _1, _2, _3, _4, Multiple };
// From _1 to _4 the number is the bit count itself, but Multiple is 5 and stands for no count, so
// exclude it and None before calculating with the value. Their texts are "_Multiple" and "_None",
// with the underscore.
template <>
inline constexpr auto kEnumTexts<EPrinterSupportBits> = EnumTexts("_None", "_1", "_2", "_3", "_4", "_Multiple");

// _03_01 takes the number 4, so from there on the number is one above the digits in the name: _04
// is 5 and _08 is 9.
enum class EDataMapStyle : std::int32_t { None, _01, _02, _03, _03_01, _04, _05, _06, _07, _08 };
template <>
inline constexpr auto kEnumTexts<EDataMapStyle> = EnumTexts("_None", "_01", "_02", "_03", "_03_01", "_04", "_05", "_06",
                                                            "_07", "_08");

/// A set of inks, named by its colour-set text.
enum class EColorMode : std::int32_t {
    None,
    K,
    V,
    YMCK,
    YMCKW,
    YMCKV,
    YMCKWV,
    YMCKSp1Sp2,
    YMCKLcLm,
    YMCKLcLmW,
    YMCKLcLmV,
    YMCKLcLmWV,
    YMCKSp1Sp2Sp3Sp4,
    YMCKLcLmOrG,
    YMCKBLmOrGr
};
// "YMCK" begins each text after it, so only a comparison of whole texts tells these modes apart.
template <>
inline constexpr auto kEnumTexts<EColorMode> = EnumTexts("None", "K", "V", "YMCK", "YMCKW", "YMCKV", "YMCKWV",
                                                         "YMCKSp1Sp2", "YMCKLcLm", "YMCKLcLmW", "YMCKLcLmV",
                                                         "YMCKLcLmWV", "YMCKSp1Sp2Sp3Sp4", "YMCKLcLmOrG",
                                                         "YMCKBLmOrGr");

enum class EHeadPrintMode : std::int32_t { None, Scanning, OnePass };
template <>
inline constexpr auto kEnumTexts<EHeadPrintMode> = EnumTexts("None", "Scanning", "OnePass");

enum class ETemperatureConvertMode : std::int32_t { None, _1, _2, _3 };
// Unlike the other tables here, this one puts the type's name into the texts: _1 is
// "ETemperatureConvertMode_1", not "_1".
template <>
inline constexpr auto kEnumTexts<ETemperatureConvertMode> = EnumTexts("ETemperatureConvertMode_None",
                                                                      "ETemperatureConvertMode_1",
                                                                      "ETemperatureConvertMode_2",
                                                                      "ETemperatureConvertMode_3");

enum class EFeatherMode : std::int32_t { None, Nozzle };
template <>
inline constexpr auto kEnumTexts<EFeatherMode> = EnumTexts("None", "Nozzle");

// The digit in a name is not its number: Smooth_2 is 1 and Smooth_3 is 2.
enum class EFeatherNozzleType : std::int32_t { None, Smooth_2, Smooth_3, Ripple, Sawtooth };
template <>
inline constexpr auto kEnumTexts<EFeatherNozzleType> = EnumTexts("None", "Smooth_2", "Smooth_3", "Ripple", "Sawtooth");
