// How one field type reads from a scene file and writes into a dump.
#include "platform/scene/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tf {

Json floatToJson(float value) {
    // JSON has no notation for infinity or NaN, so these become null.
    if (!std::isfinite(value)) return nullptr;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    // Reading the digits back as a double keeps them short. Widening 0.3f directly would store
    // about 0.3000000119.
    return std::strtod(buffer, nullptr);
}

float readFloat(const Json& json, ReadContext& ctx) {
    if (!json.is_number()) ctx.fail("expected a number");
    const double value = json.get<double>();
    // Beyond the float range a conversion is undefined, not infinite.
    if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) ctx.fail("number out of range");
    return static_cast<float>(value);
}

int readInt(const Json& json, ReadContext& ctx) {
    // Unsigned above the signed range would read back negative.
    if (json.is_number_unsigned() && json.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
        ctx.fail("integer out of range");
    if (json.is_number_integer()) {
        const auto v = json.get<long long>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
        ctx.fail("integer out of range");
    }
    // 3.0 is accepted as 3; 3.5 is not an integer.
    if (json.is_number_float()) {
        const double d = json.get<double>();
        if (std::floor(d) == d && std::abs(d) < 2147483648.0) return static_cast<int>(d);
    }
    ctx.fail("expected an integer");
}

// The reference points into the JSON value, so it must not outlive it.
const std::string& readString(const Json& json, ReadContext& ctx) {
    if (!json.is_string()) ctx.fail("expected a string");
    return json.get_ref<const std::string&>();
}

const Json& readArray(const Json& json, ReadContext& ctx, std::size_t size) {
    if (!json.is_array() || json.size() != size) ctx.fail("expected an array of " + std::to_string(size) + " numbers");
    return json;
}

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

void FieldCodec<Color>::read(const Json& json, Color& out, ReadContext& ctx) {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            float channels[4] = {1, 1, 1, 1};
            bool valid = true;
            // Each step takes the two digits after position i. In "#3D7BD9", i = 0 reads "3D",
            // which is 3 * 16 + 13 = 61, or about 0.239. Seven characters stop after three
            // channels, leaving alpha at 1.
            for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
                const int hi = hexDigit(text[i + 1]);
                const int lo = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
                if (hi < 0 || lo < 0) valid = false;
                channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (valid) {
                out = {channels[0], channels[1], channels[2], channels[3]};
                return;
            }
        }
        ctx.fail("expected a colour such as \"#3D7BD9\"");
    }
    if (!json.is_array() || (json.size() != 3 && json.size() != 4)) ctx.fail("expected a colour [r, g, b] or [r, g, b, a]");
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < json.size(); ++i) {
        PathSegment segment(ctx, i);
        channels[i] = readFloat(json[i], ctx);
    }
    // Assigned only once every channel has been read, so a failure leaves `out` unchanged.
    out = {channels[0], channels[1], channels[2], channels[3]};
}

Json FieldCodec<Color>::write(const Color& value) {
    return Json::array({floatToJson(value.r), floatToJson(value.g), floatToJson(value.b), floatToJson(value.a)});
}

} // namespace tf
