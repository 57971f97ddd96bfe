// PNG load (any format, converted to 32-bit) and save (8-bit RGBA, compression level 9).
#pragma once

#include "platform/graphics/image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An image holds at most this many pixels per byte of its file: every real picture stays far
// below, while a few kilobytes of one-bit PNG could otherwise unpack to a quarter gigabyte.
constexpr std::size_t kMaxPngPixelsPerByte = 1024;

// Paths use "\" inside the program. Absent when the file is missing or not a PNG.
std::optional<Image> loadPng(const std::string& path);
std::optional<Image> decodePng(const std::uint8_t* data, std::size_t size);
// Through a new file renamed over the old one; false when nothing was written.
bool savePng(const Image& image, const std::string& path);
std::vector<std::uint8_t> encodePng(const Image& image);

} // namespace platform
