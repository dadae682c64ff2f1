// Integer arithmetic that stops at the ends of its type instead of overflowing.
#pragma once

#include <concepts>
#include <limits>

namespace tf {

template <std::integral T>
constexpr T saturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturatingSub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturatingMul(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// The one quotient that overflows, the lowest value over -1, holds at the top instead.
template <std::signed_integral T>
constexpr T saturatingDiv(T a, T b) {
    return a == std::numeric_limits<T>::min() && b == -1 ? std::numeric_limits<T>::max() : a / b;
}

// A real number as the nearest integer of T towards zero; NaN reads 0, and beyond the range the
// conversion, otherwise undefined, holds at the ends.
template <std::integral T>
constexpr T saturatingCast(double value) {
    if (!(value == value)) return T{};
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

// A running total that only grows: a negative gain adds nothing, and the top holds.
template <std::integral T>
constexpr T growTotal(T total, T gain) {
    return gain > 0 ? saturatingAdd(total, gain) : total;
}

} // namespace tf
