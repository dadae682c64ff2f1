// The conquest battle's HUD: the sound switch, pause and its page.
#pragma once

#include "battlefield/TapHit.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/core/Ray.h"
#include "platform/render/Image.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/TypeRegistry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The conquest battle's HUD: the sound switch, the pause button with its page (resume, replay,
// menu, back) and the replay and menu buttons left after the battle. Its buttons are entities
// of the scene, tapped through a ray cast and told apart by name. Pausing holds time at a
// thousandth instead of stopping it, so every timer of the battle stretches rather than breaks.
// The pause is offered only while nothing else has the game stopped (the how-to-play card is on
// top of it) and no scene change is on its way.
class hudManagaer : public Component {
public:
    enum class Page { PLAY, PAUSE };
    static constexpr std::string_view kClockHold = "pause";

    struct Statics {
        bool soundEnable = true; // the battle's sound is on

        static void reflect(Reflector<Statics>& r) { r.field("soundEnable", &Statics::soundEnable); }
    };

    bool shouldDisplay = false;
    bool shouldStop = false;
    EntityHandle soundButton;
    std::vector<AssetRef<Image>> soundBtnTextures; // [0] sound on, [1] sound off
    EntityHandle pausePlane;
    EntityHandle pauseHolder;
    Page currentPage = Page::PLAY;
    TapHit hitInfo;
    Ray ray;
    EntityHandle objectHit;
    std::string menuScene = "conquest-menu"; // where "_menu" and "winMenu" lead

    static void reflect(Reflector<hudManagaer>& r);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

    void mainMenu();
    void PauseGame();
    void UnPauseGame();
    void touchRecolor(Entity& _obj);

private:
    Routine touchManager();
    Routine leave(std::string button);
    void togglePause();
    bool pauseOffered() const;
};

// Where the HUD stands sideways for a screen's aspect ratio; none keeps the authored place.
std::optional<float> hudSideFor(float aspect);

} // namespace tf

template <>
struct tf::EnumNames<tf::hudManagaer::Page> {
    static constexpr std::array<std::string_view, 2> names{"PLAY", "PAUSE"};
};
