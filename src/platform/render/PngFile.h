// Writes the image as a PNG file; false when the file cannot be written.
#pragma once

#include "platform/render/Image.h"

#include <string>

namespace tf {

// Writes the image as a PNG file; false when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

} // namespace tf
