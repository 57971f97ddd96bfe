// Element-wise arithmetic on n elements of a small int array, starting at index i.
#pragma once

#include <span>

namespace support {

// d must not be 0.
void divideElements(std::span<int> a, int d, int n, int i);
int maxElement(std::span<const int> a, int n, int i);
void addToElements(std::span<int> a, int v, int n, int i);
// a[i + k] += b[j + k] for k < n.
void addElements(std::span<int> a, std::span<const int> b, int n, int i, int j);
void multiplyElements(std::span<int> a, int m, int n, int i);
void shiftLeftElements(std::span<int> a, int s, int n, int i);
// Logical shift: the elements are taken as unsigned.
void shiftRightElements(std::span<int> a, int s, int n, int i);

} // namespace support
