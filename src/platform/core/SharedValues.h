#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace tf {

// The per-runtime home of what the games treat as static fields: one default-made struct of
// each type, living as long as the runtime, untouched by scene loads.
class SharedValues {
public:
    template <class T>
    T& get() {
        auto& slot = values_[typeid(T)];
        if (!slot) slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).value;
    }
    void* find(std::type_index type) const {
        const auto it = values_.find(type);
        return it == values_.end() ? nullptr : it->second->address();
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void* address() = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
        void* address() override { return &value; }
    };
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> values_;
};

} // namespace tf
