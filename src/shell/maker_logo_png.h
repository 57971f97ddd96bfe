// The maker logo, a small PNG built into the executable.
#pragma once

namespace shell {

extern const unsigned char kMakerLogoPng[];
extern const unsigned kMakerLogoPngSize;

} // namespace shell
