// Loads images from PNG files or from PNG data registered under a file name.
#include "platform/graphics/image_loader.h"

#include "platform/graphics/png.h"

namespace platform {

void ImageLoader::registerFile(const std::string& name, const std::uint8_t* data,
                               std::size_t size) {
    files_[name] = std::vector<std::uint8_t>(data, data + size);
}

std::optional<Image> ImageLoader::load(const std::string& path) const {
    const auto registered = files_.find(path);
    if (registered != files_.end()) {
        return decodePng(registered->second.data(), registered->second.size());
    }
    return loadPng(path);
}

} // namespace platform
