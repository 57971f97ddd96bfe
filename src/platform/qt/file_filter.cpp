// Turns the program's extension filter texts into Qt file-dialog filters.
#include "platform/qt/file_filter.h"

#include <sstream>
#include <vector>

namespace platform {

namespace {

// Builds a Qt filter string by cutting the text at semicolons into groups, each group at its first
// colon, and each extension list at commas. Empty parts survive the splitting here and are dropped
// only when the patterns are joined.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

std::string patterns(const std::string& extensions) {
    std::string result;
    for (const std::string& extension : split(extensions, ',')) {
        // A doubled comma leaves an empty part, which would otherwise turn into the pattern "*.".
        if (extension.empty()) {
            continue;
        }
        if (!result.empty()) {
            result += ' ';
        }
        result += extension == "*" ? "*" : "*." + extension;
    }
    // A list with no usable extension matches every file, so an empty filter gives "Files (*)".
    return result.empty() ? "*" : result;
}

} // namespace

std::string toDialogFilter(const std::string& filter) {
    // Without a colon, semicolons do not separate groups.
    if (filter.find(':') == std::string::npos) {
        return "Files (" + patterns(filter) + ")";
    }
    std::string result;
    for (const std::string& group : split(filter, ';')) {
        const auto colon = group.find(':');
        const std::string description =
            colon == std::string::npos ? "Files" : group.substr(0, colon);
        const std::string extensions = colon == std::string::npos ? group : group.substr(colon + 1);
        if (!result.empty()) {
            // Qt expects ";;" between filters.
            result += ";;";
        }
        result += description + " (" + patterns(extensions) + ")";
    }
    return result;
}

} // namespace platform
