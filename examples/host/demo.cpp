// A small host. Start it in a copy of examples/printer:
//
//     quorvel_demo change    prints the configuration and changes some of it
//     quorvel_demo recall    shows that the changes have outlived the process
#include <iostream>
#include <string>
#include <string_view>

#include "quorvel/quorvel.h"

namespace {

constexpr unsigned short kHeadBoardType = 0x00A4;

template <class E>
std::string NameOf(E value) {
    return CEnumHelper::Enum2String_Eng(value);
}

/// Texts and lists come in two calls: one for the length, one for the content.
std::string SubType() {
    int length = 0;
    QV_PrinterProperty_PrinterSubType_Current_Get(nullptr, length);
    std::string text(length, '\0');
    QV_PrinterProperty_PrinterSubType_Current_Get(text.data(), length);
    return text;
}

void ShowBasics() {
    std::cout << "Printer " << SubType() << "\n"
              << "  scan mode " << NameOf(QV_BasicConfig_XScanMode_Get()) << ", X origin "
              << QV_BasicConfig_XOrigin_mm_Get() << " mm, UV " << (QV_BasicConfig_EnableUV_Get() ? "on" : "off")
              << "\n";
}

// The horizontal calibration of one unit, at a speed and resolution that the sample has calibrated.
constexpr SHorizonCaliInfo_Key kCalibrated{2, 720, EWaveformMode::_01};
constexpr int kCalibratedUnit = 3;

void ShowCalibration() {
    SHorizonCaliInfo_Unit unit{kCalibratedUnit, 0, 0};
    QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId(kCalibrated, unit);
    std::cout << "  unit " << unit.UnitId << " at 720 dpi: left to right " << unit.Left2Right << ", right to left "
              << unit.Right2Left << "\n";
}

void ShowChangeable(std::string_view heading) {
    std::cout << heading << "\n";
    std::cout << "  print speed " << NameOf(QV_BasicConfig_PrintSpeedMode_Get()) << "\n";
    ShowCalibration();
}

bool Change() {
    // A calibration run measured unit 3 one step to the right in each direction.
    return QV_BasicConfig_PrintSpeedMode_Set(EPrintSpeedMode::High) &&
           QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId(kCalibrated, kCalibratedUnit, 1, 1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc == 2 ? argv[1] : "";
    if (command != "change" && command != "recall") {
        std::cerr << "usage: quorvel_demo change|recall\n";
        return 2;
    }
    if (!QV_Initialize(kHeadBoardType)) return 1;

    if (command == "recall") {
        ShowChangeable("In a second process");
        return 0;
    }
    ShowBasics();
    ShowChangeable("Before the change");
    return Change() ? 0 : 1;
}
