// Advertisements as the games ask for them.
#pragma once

#include "platform/core/Service.h"

namespace tf {

// Advertisements as the games ask for them. Every call returns at once: nothing in a game waits
// for an advertisement to load, show or close.
class Advertising : public Service {
public:
    // A full-screen advertisement, if one can be had now or soon.
    virtual void showFullScreen() = 0;
};

} // namespace tf
