// The ten game sounds.
#pragma once

#include "asset_tool/synth.h"

#include <string>
#include <vector>

namespace assets {

struct NamedSound {
    std::string fileName; // inside the data folder
    Samples samples;      // mono at kSampleRate, peak about -3 dBFS
};

std::vector<NamedSound> makeSounds();

} // namespace assets
