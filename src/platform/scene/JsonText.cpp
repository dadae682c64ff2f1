// Reading JSON text so that every fault, of any kind, is one LoadError naming the file and place.
#include "platform/scene/JsonText.h"

#include "platform/core/SceneManager.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace tf {

namespace {

struct Place {
    std::size_t line = 1;
    std::size_t column = 1;
};

Place placeOf(const std::string& text, std::size_t offset) {
    Place place;
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

// Where the nesting first goes past the cap; brackets inside strings do not count.
std::optional<std::size_t> tooDeepAt(const std::string& text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// The library's own tree builder, keeping where it stopped and why instead of throwing, so that
// every kind of fault (a number overflow has no place of its own) reads the same.
class PlacedDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit PlacedDomParser(Json& into) : json_sax_dom_parser(into, false) {}

    bool parse_error(std::size_t position, const std::string& /*lastToken*/, const Json::exception& error) {
        position_ = position;
        message_ = describeJsonError(error);
        return false;
    }

    std::size_t position_ = 0;
    std::string message_;
};

[[noreturn]] void failAt(const std::string& text, const std::string& file, std::size_t offset, std::string message) {
    // A syntax error already names its line and column; the place is said once, the same way for all.
    constexpr std::string_view own = "parse error at line ";
    if (message.starts_with(own))
        if (const std::size_t colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
    const Place place = placeOf(text, offset);
    throw LoadError(file + ": parse error at line " + std::to_string(place.line) + ", column " +
                    std::to_string(place.column) + ": " + message);
}

} // namespace

std::string describeJsonError(const Json::exception& error) {
    std::string message = error.what();
    if (message.starts_with("[json.exception."))
        if (const std::size_t end = message.find("] "); end != std::string::npos) message.erase(0, end + 2);
    return message;
}

Json parseJsonText(const std::string& text, const std::string& file) {
    if (const std::optional<std::size_t> at = tooDeepAt(text))
        failAt(text, file, *at, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    Json root;
    PlacedDomParser parser(root);
    if (!Json::sax_parse(text, &parser)) failAt(text, file, parser.position_, parser.message_);
    return root;
}

} // namespace tf
