// The per-runtime home of what the games treat as static fields.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace tf {

// The per-runtime home of what the games treat as static fields: one default-made struct of
// each type, living as long as the runtime, untouched by scene loads.
class SharedValues {
public:
    // Components ask for these every frame, so a type finds its value by a number of its own
    // instead of a lookup.
    template <class T>
    T& get() {
        const std::size_t slot = slotOf<T>();
        if (slot >= values_.size()) values_.resize(slot + 1);
        std::unique_ptr<HolderBase>& held = values_[slot];
        if (!held) held = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*held).value;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
    };

    static std::size_t nextSlot() {
        static std::atomic<std::size_t> count{0};
        return count++;
    }
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }

    std::vector<std::unique_ptr<HolderBase>> values_;
};

} // namespace tf
