// Loads images from PNG files or from PNG data registered under a file name.
#pragma once

#include "platform/graphics/image.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ImageLoader {
  public:
    // Data registered under a name is found before any file of that name.
    void registerFile(const std::string& name, const std::uint8_t* data, std::size_t size);
    // Absent when neither registered data nor a readable PNG file has that name.
    std::optional<Image> load(const std::string& path) const;

  private:
    std::map<std::string, std::vector<std::uint8_t>> files_;
};

} // namespace platform
