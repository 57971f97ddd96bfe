// Element-wise arithmetic on n elements of a small int array, starting at index i.
#include "support/int_array_helpers.h"

#include <algorithm>
#include <cstdint>

namespace support {

namespace {

// Arithmetic wraps around at 32 bits, as on the colour words it is used for.
int wrap(std::uint32_t value) {
    return static_cast<int>(value);
}
std::uint32_t bits(int value) {
    return static_cast<std::uint32_t>(value);
}
// Shift counts beyond the word use their low five bits, as the processor does.
int shiftCount(int s) {
    return s & 31;
}

template <typename Operation>
void forEachElement(std::span<int> a, int n, int i, Operation operation) {
    for (int& element : a.subspan(static_cast<std::size_t>(i), static_cast<std::size_t>(n))) {
        element = operation(element);
    }
}

} // namespace

void divideElements(std::span<int> a, int d, int n, int i) {
    forEachElement(a, n, i, [d](int e) { return e / d; });
}

int maxElement(std::span<const int> a, int n, int i) {
    const auto part = a.subspan(static_cast<std::size_t>(i), static_cast<std::size_t>(n));
    return *std::max_element(part.begin(), part.end());
}

void addToElements(std::span<int> a, int v, int n, int i) {
    forEachElement(a, n, i, [v](int e) { return wrap(bits(e) + bits(v)); });
}

void addElements(std::span<int> a, std::span<const int> b, int n, int i, int j) {
    for (int k = 0; k < n; ++k) {
        a[i + k] = wrap(bits(a[i + k]) + bits(b[j + k]));
    }
}

void multiplyElements(std::span<int> a, int m, int n, int i) {
    forEachElement(a, n, i, [m](int e) { return wrap(bits(e) * bits(m)); });
}

void shiftLeftElements(std::span<int> a, int s, int n, int i) {
    forEachElement(a, n, i, [s](int e) { return wrap(bits(e) << shiftCount(s)); });
}

void shiftRightElements(std::span<int> a, int s, int n, int i) {
    forEachElement(a, n, i, [s](int e) { return wrap(bits(e) >> shiftCount(s)); });
}

} // namespace support
