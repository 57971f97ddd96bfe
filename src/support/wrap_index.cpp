// Stepping round a ring of levels, blocks or slots: an index wrapped into its range.
#include "support/wrap_index.h"

namespace support {

int wrapIndex(int value, int modulus) {
    // x % -1 is 0 anyway, and leaving it out avoids the overflow of INT_MIN % -1.
    if (modulus == 0 || modulus == -1) {
        return 0;
    }
    const int remainder = value % modulus;
    return remainder < 0 ? remainder + modulus : remainder;
}

} // namespace support
