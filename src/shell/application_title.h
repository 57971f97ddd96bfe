// The program's name, as the window and every message box show it.
#pragma once

namespace shell {

inline constexpr const char* kApplicationTitle = "Quon Stravel 1.0c by Marlek";

} // namespace shell
