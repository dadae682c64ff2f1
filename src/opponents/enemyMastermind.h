// The enemy side's commander.
#pragma once

#include "opponents/Commander.h"

#include <vector>

namespace tf {

// The enemy side's commander: a turn 2 seconds in and then every `checkPeriod` seconds, and in
// levels that want them, reinforcement waves flown in when the enemy runs thin.
class enemyMastermind : public Commander {
public:
    // Its count of the bases is shared by the whole run, as the enemy's view of the field.
    struct Statics : BaseCensus {
        static void reflect(Reflector<Statics>& r) {
            r.field("totalBasesInTheScene", &BaseCensus::totalBasesInTheScene)
                .field("totalNeutralBase", &BaseCensus::totalNeutralBase)
                .field("totalPlayerBase", &BaseCensus::totalPlayerBase)
                .field("totalEnemyBase", &BaseCensus::totalEnemyBase)
                .field("totalOutlanderBase", &BaseCensus::totalOutlanderBase);
        }
    };

    TemplateRef waveCircle;
    TemplateRef sirenPlane;
    bool useNewWave = false;
    int newWaveStartSleep = 60; // seconds of level time before the first wave may go
    bool waveSendCooldown = true;
    int waveSendCooldownDelay = 20; // seconds between waves
    int numberOfWaves = 1;
    std::vector<int> wavesPower;
    std::vector<bool> wavesSendFlag;
    int totalUnitInAllBases = 0;

    enemyMastermind();

    static void reflect(Reflector<enemyMastermind>& r);

    void getGameStatus() override;
    void fullDebug() override;
    void sendWave();
    void activateWaveCooldown();
    void createWave(int waveID);

protected:
    BaseCensus& census() override;
    std::optional<int> troopsToSend(int source, int target, bool reinforcing) override;
    void beforeMoves() override { sendWave(); }

private:
    Routine coolDown();
    Routine launchWave(int waveID);
};

} // namespace tf
