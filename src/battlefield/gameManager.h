#pragma once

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
    struct Statics {
        // The referee's census, rebuilt at each count.
        std::vector<EntityHandle> totalEnemyBase;
        std::vector<EntityHandle> totalOutlanderBase;
        std::vector<EntityHandle> totalPlayerBase;
        std::vector<EntityHandle> enemyTroopsInMove;
        std::vector<EntityHandle> outlanderTroopsInMove;
        std::vector<EntityHandle> playerTroopsInMove;

        bool GameIsFinished = false;
        std::string winOrLose = "LOSE";
        float gameFinishTime = 0.0f; // level time of the verdict, in seconds
        bool enemyLost = false;      // one-way within a level
        bool outlanderLost = false;  // one-way within a level

        // Battle tallies for the results; arriving convoys only ever add to them.
        int unitDestroyed = 0;
        int unitLost = 0;
        int baseCaptured = 0;
        int baseLost = 0;
        int successfullRetreat = 0;

        static void reflect(Reflector<Statics>& r) {
            r.field("totalEnemyBase", &Statics::totalEnemyBase)
                .field("totalOutlanderBase", &Statics::totalOutlanderBase)
                .field("totalPlayerBase", &Statics::totalPlayerBase)
                .field("enemyTroopsInMove", &Statics::enemyTroopsInMove)
                .field("outlanderTroopsInMove", &Statics::outlanderTroopsInMove)
                .field("playerTroopsInMove", &Statics::playerTroopsInMove)
                .field("GameIsFinished", &Statics::GameIsFinished)
                .field("winOrLose", &Statics::winOrLose)
                .field("gameFinishTime", &Statics::gameFinishTime)
                .field("enemyLost", &Statics::enemyLost)
                .field("outlanderLost", &Statics::outlanderLost)
                .field("unitDestroyed", &Statics::unitDestroyed)
                .field("unitLost", &Statics::unitLost)
                .field("baseCaptured", &Statics::baseCaptured)
                .field("baseLost", &Statics::baseLost)
                .field("successfullRetreat", &Statics::successfullRetreat);
        }

        // Back to the starting values: no verdict, "LOSE", no finish time, both computer sides
        // still in the game, every tally 0 and empty census lists. The referee calls this when
        // a conquest level starts, so nothing of the previous level leaks into the next one.
        void reset() { *this = Statics{}; }
    };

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
