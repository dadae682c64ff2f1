// The provider of a build without an advertising network: shows nothing.
#include "platform/ads/NoAdvertising.h"

namespace tf {

void NoAdvertising::showFullScreen() { ++fullScreenRequests_; }

} // namespace tf
