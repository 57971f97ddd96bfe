// Accent marks of the game font, placed over (or under) a letter's middle.
#pragma once

#include "asset_tool/font_shapes.h"

namespace assets::font {

enum class Mark { grave, acute, circumflex, tilde, diaeresis, ring, cedilla, macron };

// A mark centred on x with its lowest row ending at `bottom`; the cedilla hangs below the
// baseline instead.
Field markAt(Mark mark, float centreX, float bottom);

} // namespace assets::font
