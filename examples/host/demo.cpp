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

/// The first manual cleaning procedure, step by step.
void ShowCleaning() {
    constexpr EPWCConfigCleanType kManual = EPWCConfigCleanType::Manual;
    if (QV_PWCConfigTool_CleanParam_Count(kManual) == 0) return;
    const CPWCConfigCleanData& set = QV_PWCConfigTool()->PWCConfigCleanData_Get(kManual);
    std::cout << "  cleaning \"" << set.ConfigCleanData_Sub_Array_Get()[0]->NameKey_Get() << "\":";
    for (int step = 0; step < QV_PWCConfigTool_OperationParam_Count(kManual, 0); ++step) {
        EPWCOperationType kind = EPWCOperationType::None;
        void* block = nullptr;
        int length = 0;
        if (!QV_PWCConfigTool_OperationParam_Get(kManual, 0, step, kind, block, length)) return;
        std::cout << (step == 0 ? " " : ", ") << NameOf(kind);
        if (kind == EPWCOperationType::Wait)
            std::cout << " " << static_cast<const SPWCWaitParam*>(block)->Duration_ms << " ms";
    }
    std::cout << "\n";
}

void ShowChangeable(std::string_view heading) {
    std::cout << heading << "\n";
    std::cout << "  print speed " << NameOf(QV_BasicConfig_PrintSpeedMode_Get()) << "\n";
}

bool Change() {
    return QV_BasicConfig_PrintSpeedMode_Set(EPrintSpeedMode::High);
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
    ShowCleaning();
    ShowChangeable("Before the change");
    return Change() ? 0 : 1;
}
