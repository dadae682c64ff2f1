// The interface's own font, loaded the first time text needs it.
#include "platform/ui/text/DefaultFont.h"

#include "platform/scene/Assets.h"
#include "platform/ui/text/Font.h"

namespace tf {

namespace {
constexpr const char* kPath = "fonts/DejaVuSans.ttf";
}

const Font& DefaultFont::get() const {
    if (!font_) font_ = assets_.load<Font>(kPath);
    return *font_;
}

} // namespace tf
