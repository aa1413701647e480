#pragma once

#include <string>

namespace quorvel {

/// The registry's head-board type as four hex digits; "0000" before start-up.
const std::string& HeadBoardFolderName();

}  // namespace quorvel
