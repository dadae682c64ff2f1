// The particles' default picture: a white dot whose alpha falls off smoothly to the rim.
#pragma once

#include "platform/render/Image.h"

#include <memory>

namespace tf {

// The particles' default picture: a white dot whose alpha falls off smoothly to the rim. Made
// once and never changed, so every system without a texture shares one upload.
std::shared_ptr<const Image> softDot();

} // namespace tf
