// The error of a window or GPU that cannot do what was asked.
#pragma once

#include <stdexcept>

namespace tf {

// The window or the GPU could not do what was asked (no display, no OpenGL 3.3, a shader that
// does not build). The message says which.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tf
