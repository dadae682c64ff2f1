// The interface's own font, loaded the first time text needs it.
#pragma once

#include <memory>

namespace tf {

class Assets;
class Font;

// The interface's own font (DejaVu Sans), loaded the first time text needs it, so asset
// folders without fonts still boot. Throws LoadError when it is missing then.
class DefaultFont {
public:
    explicit DefaultFont(Assets& assets) : assets_(assets) {}
    const Font& get() const;

private:
    Assets& assets_;
    mutable std::shared_ptr<const Font> font_;
};

} // namespace tf
