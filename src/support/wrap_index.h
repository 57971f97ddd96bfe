// Stepping round a ring of levels, blocks or slots: an index wrapped into its range.
#pragma once

namespace support {

// The remainder of value / modulus, moved into [0, modulus) for a positive modulus.
int wrapIndex(int value, int modulus);

} // namespace support
