// The decorative and camera helpers of the conquest boards.
#pragma once

namespace tf {

// The decorative and camera helpers of the conquest boards.
void registerAmbientTypes();

} // namespace tf
