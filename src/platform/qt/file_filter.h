// Turns the program's extension filter texts into Qt file-dialog filters.
#pragma once

#include <string>

namespace platform {

// "lvl,txt" becomes "Files (*.lvl *.txt)"; "Levels:lvl;Text:txt,pod" becomes
// "Levels (*.lvl);;Text (*.txt *.pod)".
std::string toDialogFilter(const std::string& filter);

} // namespace platform
