// Textured triangles in the 3D scene that are made afresh every frame: 3D text glyphs, particles.
#include "platform/render/WorldSprites.h"

#include <iterator>

namespace tf {

const std::vector<WorldBatch>& WorldSprites::batches() const {
    // Last place first, so the places still to fill keep their index.
    for (auto it = deferred_.rbegin(); it != deferred_.rend(); ++it) {
        std::vector<WorldBatch> made;
        it->maker->makeBatches(made);
        const auto at = batches_.begin() + static_cast<std::ptrdiff_t>(it->at);
        batches_.insert(at, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
    }
    deferred_.clear();
    return batches_;
}

} // namespace tf
