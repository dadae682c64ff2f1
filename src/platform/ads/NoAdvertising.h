// The provider of a build without an advertising network: shows nothing.
#pragma once

#include "platform/ads/Advertising.h"

namespace tf {

// The provider of a build without an advertising network: shows nothing. It counts what it
// was asked for, so a headless run can tell that the game asked at the right moments.
class NoAdvertising final : public Advertising {
public:
    void showFullScreen() override;
    int fullScreenRequests() const { return fullScreenRequests_; }

private:
    int fullScreenRequests_ = 0;
};

} // namespace tf
