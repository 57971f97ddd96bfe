// Writes a short Ogg Vorbis tone, for tests of the sound loaders.
#pragma once

#include <string>

namespace testing_support {

// A mono 44.1 kHz sine of the given number of frames at half amplitude.
void writeOggTone(const std::string& systemPath, int frames);

} // namespace testing_support
