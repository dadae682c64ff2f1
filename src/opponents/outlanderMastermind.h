// The outlanders' commander: a turn 3 seconds in and then every `checkPeriod` seconds.
#pragma once

#include "opponents/Commander.h"

namespace tf {

// The outlanders' commander: a turn 3 seconds in and then every `checkPeriod` seconds. It keeps
// its own count of the bases and often commits a base's whole garrison. A level without
// outlanders leaves `outlanderIsInTheScene` off, and the commander never plays.
class outlanderMastermind : public Commander, public BaseCensus {
public:
    bool outlanderIsInTheScene = false;

    outlanderMastermind();

    static void reflect(Reflector<outlanderMastermind>& r);

    void onCreate() override;
    void fullDebug() override;

protected:
    BaseCensus& census() override { return *this; }
    std::optional<int> troopsToSend(int source, int target, bool reinforcing) override;
};

} // namespace tf
