// One level's button on the conquest level selection.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

#include <string>

namespace tf {

// One level's button on the conquest level selection. The level and campaign come from the
// scene name, by the same rule the results panel stores progress under. The button is open
// when the campaign's reached level is at least this one (the first level always is); a locked
// one cannot be pressed and shows its "Lock" child instead of its "Number" child. A "BestTime"
// child, where there is one, shows the stored best time.
class ConquestLevelButton : public Component {
public:
    std::string levelScene;

    static void reflect(Reflector<ConquestLevelButton>& r);

    void onCreate() override;
    void play();

    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

} // namespace tf
