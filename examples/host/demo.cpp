// A small host. Start it in a copy of examples/printer:
//
//     quorvel_demo change    prints the configuration and changes some of it
//     quorvel_demo recall    shows that the changes have outlived the process
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/quorvel.h"

namespace {

constexpr unsigned short kHeadBoardType = 0x00A4;

// The enum type is deduced from the argument, so one helper serves the modes, operation kinds and
// colours printed below.
template <class E>
std::string NameOf(E value) {
    return CEnumHelper::Enum2String_Eng(value);
}

/// Texts and lists come in two calls: one for the length, one for the content.
std::string SubType() {
    // The first call has no buffer and only reports the length. The string is then sized to it, so
    // that the second call can write straight into its storage.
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

/// What the printer offers a job of these inks and resolutions (dots per inch).
void ShowJob(const std::vector<EColorCode>& inks, int xResolution, int yResolution) {
    std::string colorSet;
    for (const EColorCode ink : inks) colorSet += NameOf(ink);
    std::cout << "A " << colorSet << " job at " << xResolution << " x " << yResolution << " dpi\n  passes";
    int count = 0;
    // A false result from the length call leaves the line at "passes", with no numbers behind it.
    if (QV_SupportPassNumList_Get(xResolution, yResolution, nullptr, count)) {
        std::vector<int> passes(count);
        QV_SupportPassNumList_Get(xResolution, yResolution, passes.data(), count);
        for (const int pass : passes) std::cout << " " << pass;
    }
    std::cout << "\n  print ways";
    // The lookup can throw an int, which is caught here so that the speed line below is still
    // printed. An exception of another type passes through.
    try {
        const std::string keys = QV_PrintWay()->SupportPrintWayKeyList_Get(inks, xResolution, yResolution);
        const std::string separator = CPrintWayTypeInfo::SeparatorString();
        if (keys.empty()) std::cout << " none";
        // Splits the keys at the separator. When find gives npos, min turns it into the size, so
        // the last key runs to the end. With a one-character separator, "A;B" gives A from 0 to 1,
        // then B from 2 to 3; begin becomes 4, past the size of 3, and the loop ends.
        for (std::size_t begin = 0; !keys.empty() && begin <= keys.size();) {
            const std::size_t end = std::min(keys.find(separator, begin), keys.size());
            std::cout << " " << keys.substr(begin, end - begin);
            begin = end + separator.size();
        }
    } catch (int) {
        std::cout << " (none for these inks)";
    }
    std::cout << "\n  speed " << QV_SpeedValue_Selected_Job() << " in the "
              << NameOf(QV_BasicConfig_PrintSpeedMode_Get()) << " speed mode\n";
}

/// The first manual cleaning procedure, step by step.
void ShowCleaning() {
    constexpr EPWCConfigCleanType kManual = EPWCConfigCleanType::Manual;
    // Without a manual procedure nothing is printed, and the access to element 0 below is not
    // reached.
    if (QV_PWCConfigTool_CleanParam_Count(kManual) == 0) return;
    const CPWCConfigCleanData& set = QV_PWCConfigTool()->PWCConfigCleanData_Get(kManual);
    std::cout << "  cleaning \"" << set.ConfigCleanData_Sub_Array_Get()[0]->NameKey_Get() << "\":";
    for (int step = 0; step < QV_PWCConfigTool_OperationParam_Count(kManual, 0); ++step) {
        EPWCOperationType kind = EPWCOperationType::None;
        void* block = nullptr;
        int length = 0;
        if (!QV_PWCConfigTool_OperationParam_Get(kManual, 0, step, kind, block, length)) return;
        std::cout << (step == 0 ? " " : ", ") << NameOf(kind);
        // The block is untyped and kind tells what it holds, so the cast is valid only after this
        // test.
        if (kind == EPWCOperationType::Wait)
            std::cout << " " << static_cast<const SPWCWaitParam*>(block)->Duration_ms << " ms";
    }
    std::cout << "\n";
}

// Joins the colour names of the head's units with spaces, in unit order: two units named A and B
// give "A B". A head without units gives an empty name, which ShowHeads prints as [].
std::string HeadName(int group, int head) {
    std::string name;
    const int units = QV_ActualHeadLayout_UnitCount_Get(group, head);
    for (int unit = 0; unit < units; ++unit) {
        // Colours are looked up by unit id, so the position in the layout has to be turned into an
        // id first.
        const int unitId = QV_ActualHeadLayout_UnitId_Get(group, head, unit);
        name += (unit == 0 ? "" : " ") + NameOf(QV_CartInfo_ColorCode_ByUnitId(unitId));
    }
    return name;
}

void ShowHeads() {
    SCartHeadBaseInfo base{};
    QV_CartInfo_CartHeadBaseInfo_Get(base);
    std::cout << "  heads of " << base.UnitCount << " units, " << base.UnitNozzleLength << " nozzles at "
              << base.UnitYResolution << " dpi each, " << QV_CartInfo_HeadResolution_Y_Get() << " dpi a head; cart "
              << QV_CartInfo_CartHeight_mm_Get() << " mm high\n";
    const int groups = QV_ActualHeadLayout_GroupCount_Get();
    for (int group = 0; group < groups; ++group) {
        std::cout << "  group " << group;
        // Group 0 is the reference for the spacing, so it has no distance of its own to show.
        if (group > 0) std::cout << ", " << QV_ActualHeadLayout_GroupSpace_mm_Get(group) << " mm from group 0";
        std::cout << ", heads " << QV_ActualHeadLayout_HeadSpace_mm_Get(group) << " mm apart:";
        const int heads = QV_ActualHeadLayout_HeadCount_Get(group);
        for (int head = 0; head < heads; ++head) std::cout << " [" << HeadName(group, head) << "]";
        std::cout << "\n";
    }
}

// Does for getters that take a key what SubType does for its own: the same getter runs twice,
// first for the length and then for the content. The key must stay valid across both calls.
template <class Getter>
std::string Text(Getter get, const char* key) {
    int length = 0;
    get(key, nullptr, length);
    std::string text(length, '\0');
    get(key, text.data(), length);
    return text;
}

void ShowColours() {
    const int count = QV_ColorGroup_Count_Get();
    for (int index = 0; index < count; ++index) {
        const std::string key = QV_ColorGroup()->Key_Get(index);
        std::cout << "  colour group " << Text(QV_ColorGroup_DisplayName_Get, key.c_str()) << ": "
                  << Text(QV_ColorGroup_ColorInfoString_Get, key.c_str()) << "\n";
    }
    std::cout << "  calibration colours:";
    const int colours = QV_Pattern_ColorCount_Get();
    for (int colour = 0; colour < colours; ++colour) std::cout << " " << NameOf(QV_Pattern_ColorCode_ByIndex(colour));
    std::cout << "\n";
}

// The horizontal calibration of one unit, at a speed and resolution that the sample has calibrated.
constexpr SHorizonCaliInfo_Key kCalibrated{2, 720, EWaveformMode::_01};
constexpr int kCalibratedUnit = 3;

void ShowCalibration() {
    // UnitId is the input that selects the unit; the call fills in the two offsets behind it.
    SHorizonCaliInfo_Unit unit{kCalibratedUnit, 0, 0};
    QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId(kCalibrated, unit);
    std::cout << "  unit " << unit.UnitId << " at 720 dpi: left to right " << unit.Left2Right << ", right to left "
              << unit.Right2Left << "\n";
}

// Prints just the two settings that Change alters, so the output of both commands can be compared
// line by line.
void ShowChangeable(std::string_view heading) {
    std::cout << heading << "\n";
    std::cout << "  print speed " << NameOf(QV_BasicConfig_PrintSpeedMode_Get()) << "\n";
    ShowCalibration();
}

// Stops at the first failure: if the speed is refused, the calibration is untouched, but a failed
// calibration update does not take the speed back. The two ones are deltas, not new values:
// offsets of 5 and 7 become 6 and 8, and every further run adds another step.
bool Change() {
    // A calibration run measured unit 3 one step to the right in each direction.
    return QV_BasicConfig_PrintSpeedMode_Set(EPrintSpeedMode::High) &&
           QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId(kCalibrated, kCalibratedUnit, 1, 1);
}

}  // namespace

int main(int argc, char** argv) {
    // argv[1] is read only when there is exactly one argument.
    const std::string_view command = argc == 2 ? argv[1] : "";
    if (command != "change" && command != "recall") {
        std::cerr << "usage: quorvel_demo change|recall\n";
        return 2;
    }
    // Comes before every other library call, and after the usage check, so a wrong command line
    // never starts the library.
    if (!QV_Initialize(kHeadBoardType)) return 1;

    if (command == "recall") {
        ShowChangeable("In a second process");
        return 0;
    }
    ShowBasics();
    ShowCleaning();
    ShowHeads();
    ShowColours();
    using enum EColorCode;
    ShowJob({Y, M, C, K, W}, 720, 600);
    // Runs ahead of Change, so this output holds the old values; the new ones appear when recall
    // is run afterwards.
    ShowChangeable("Before the change");
    return Change() ? 0 : 1;
}
