// Components the physics tests use to see contacts and moves.
#include "PhysicsTestComponents.h"

#include <mutex>

namespace tf::test {

void registerPhysicsTestTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        TypeRegistry::instance().addComponent<TouchLog>("TouchLog");
        TypeRegistry::instance().addComponent<Carrier>("Carrier");
    });
}

} // namespace tf::test
