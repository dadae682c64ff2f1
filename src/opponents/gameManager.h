// The referee of a conquest match.
#pragma once

#include "battlefield/ConquestState.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <string>
#include <vector>

namespace tf {

// The referee of a conquest match: about once a second it counts bases and convoys, decides
// the match and notes which computer side is out; it also runs the battle clock and adds the
// time spent to the stored play time. Its verdict lives in the shared match state, which every
// part of a level reads and writes through runtime().shared<gameManager>().
class gameManager : public Component {
public:
    using Statics = MatchState;

    bool canMonitor = true;
    float checkPeriod = 1.0f; // seconds of level time between counts
    std::vector<EntityHandle> basesInTheScene;
    float _restSeconds = 0.0f;
    float roundedRestSeconds = 0.0f;
    float displaySeconds = 0.0f;
    float displayMinutes = 0.0f;
    std::string finalTimeOut;
    EntityHandle GUIClockText; // its 3D text shows the clock
    bool save = true;
    float lastSaveTime = 0.0f;

    static void reflect(Reflector<gameManager>& r);

    void onCreate() override;
    void onUpdate() override;

private:
    void monitorBattle();
    void updateClock();
    void accountPlayTime();
    Routine allowNextCount();
    Routine allowNextSave();
};

} // namespace tf
