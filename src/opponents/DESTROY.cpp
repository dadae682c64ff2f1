// A paged overlay (the first level's how-to-play) that holds the game still while it shows.
#include "opponents/DESTROY.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {
void show(const EntityHandle& page, bool visible) {
    // A page that does not resolve is skipped, so the others still turn.
    if (Entity* e = page.get()) e->setActive(visible);
}
} // namespace

void DESTROY::reflect(Reflector<DESTROY>& r) {
    r.field("image", &DESTROY::image)
        .field("image2", &DESTROY::image2)
        .field("image3", &DESTROY::image3)
        .field("image4", &DESTROY::image4)
        .field("image5", &DESTROY::image5)
        .field("image6", &DESTROY::image6)
        .operation("DestroyObject", &DESTROY::DestroyObject)
        .operation("DestroyObject2", &DESTROY::DestroyObject2)
        .operation("DestroyObject3", &DESTROY::DestroyObject3)
        .operation("DestroyObject4", &DESTROY::DestroyObject4)
        .operation("DestroyObject5", &DESTROY::DestroyObject5)
        .operation("DestroyObject6", &DESTROY::DestroyObject6);
}

void DESTROY::onStart() {
    show(image, true);
    for (const EntityHandle* page : {&image2, &image3, &image4, &image5, &image6}) show(*page, false);
    runtime().time().hold(kClockHold, 0.0f);
}

void DESTROY::onDestroy() { runtime().time().release(kClockHold); }

void DESTROY::turnPage(const EntityHandle& from, const EntityHandle& to) {
    if (retired_) return;
    show(from, false);
    show(to, true);
}

void DESTROY::DestroyObject() { turnPage(image, image2); }
void DESTROY::DestroyObject2() { turnPage(image2, image3); }
void DESTROY::DestroyObject3() { turnPage(image3, image4); }
void DESTROY::DestroyObject4() { turnPage(image4, image5); }
void DESTROY::DestroyObject5() { turnPage(image5, image6); }

void DESTROY::DestroyObject6() {
    if (retired_) return;
    show(image6, false);
    runtime().time().release(kClockHold);
    retired_ = true;
    setEnabled(false);
}

} // namespace tf
