// A paged overlay (the first level's how-to-play) that holds the game still while it shows.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <string_view>

namespace tf {

// A paged overlay (the first level's how-to-play) that holds the game still while it shows.
// Each page's button moves on to the next; the last one lets go of the clock and retires the
// overlay for good.
class DESTROY : public Component {
public:
    static constexpr std::string_view kClockHold = "how-to-play";

    EntityHandle image;
    EntityHandle image2;
    EntityHandle image3;
    EntityHandle image4;
    EntityHandle image5;
    EntityHandle image6;

    static void reflect(Reflector<DESTROY>& r);

    void onStart() override;
    void onDestroy() override;
    void DestroyObject();
    void DestroyObject2();
    void DestroyObject3();
    void DestroyObject4();
    void DestroyObject5();
    void DestroyObject6();

private:
    void turnPage(const EntityHandle& from, const EntityHandle& to);

    // Retired by the last page; a button pressed after that finds nothing to do.
    bool retired_ = false;
};

} // namespace tf
