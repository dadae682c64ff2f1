// Components the tests use to record what happened, in order.
#include "support/TestComponents.h"

#include <mutex>

namespace tf::test {

void registerTestTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        TypeRegistry& registry = TypeRegistry::instance();
        registry.addComponent<Recorder>("Recorder");
        registry.addComponent<Everything>("Everything");
        registry.addComponent<Wanderer>("Wanderer");
        registry.addShared<Journal>("Journal");
    });
}

} // namespace tf::test
