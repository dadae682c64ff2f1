/*
 * Turns each request for a full-screen advertisement into a count and nothing more.
 */
#include "platform/ads/NoAdvertising.h"

namespace tf {

void NoAdvertising::showFullScreen() { ++fullScreenRequests_; }

} // namespace tf
