// The two title words: QUON (a strip of three equal frames) and STRAVEL.
#pragma once

#include "asset_tool/canvas.h"

namespace assets {

// The first title word. The game cuts it into three frames of a third of its width; the
// letters sit so that both cuts fall into gaps (frames: "Q", "U O", "N").
Canvas drawQuonLogo();
// The second title word, shown under the first.
Canvas drawStravelLogo();

} // namespace assets
