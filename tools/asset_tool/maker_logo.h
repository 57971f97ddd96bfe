// The maker's emblem (a lettered ring for Marlek), kept inside the executable as PNG bytes.
#pragma once

#include "asset_tool/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// The 52 x 47 emblem.
Canvas drawMakerLogo();
// C++ source defining shell::kMakerLogoPng and shell::kMakerLogoPngSize (declared in
// shell/maker_logo_png.h) with the given bytes.
std::string makerLogoSource(const std::vector<std::uint8_t>& png);

} // namespace assets
