// The backdrop's star and moon.
#pragma once

#include "asset_tool/canvas.h"

namespace assets {

// A small soft white point with a bright core (odd size so it has a centre pixel).
Canvas drawStar();
// A pale grey moon with craters and a soft shadow on one side.
Canvas drawMoon();

} // namespace assets
