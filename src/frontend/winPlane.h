// The results panel of a conquest level.
#pragma once

#include "battlefield/ConquestState.h"
#include "battlefield/TapHit.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/core/Ray.h"
#include "platform/render/Image.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The results panel of a conquest level. It waits out of sight until the battle is decided, then fades in, works out the money and experience the
// battle earned, checks the level's best and gold times and adds it all to the stored progress.
// Its buttons replay the level or go back to the campaign's levels.
//
// Showing the results again (the W key) shows the same figures: a battle is added to the store
// once, however often its results are shown.
class winPlane : public Component {
public:
    using Statics = ResultsSlideIn;

    bool slideFlag = true;
    bool saveFlag = true;
    std::string campaignMenuToLoad = "conquest-levels";
    AssetRef<AudioClip> tapOpen;
    bool loadTapFlag = false;
    EntityHandle scanLine;
    EntityHandle holder;
    EntityHandle xpBar;
    EntityHandle winLoseText;
    EntityHandle unitDestroyedText;
    EntityHandle unitLostText;
    EntityHandle baseConqueredText;
    EntityHandle baseLostText;
    EntityHandle successfullRetreatText;
    EntityHandle moneyCollectedText;
    EntityHandle experienceGainedText;
    EntityHandle goldBadge;
    EntityHandle battleDuration;
    EntityHandle currentRankText;
    EntityHandle experienceIntText;
    EntityHandle rankIcon;
    EntityHandle nextButton;
    EntityHandle reloadButton;
    std::int32_t experienceGained = 0;
    float moneyCollected = 0.0f;
    std::vector<AssetRef<Image>> rankTextures;
    TapHit hitInfo;
    Ray ray;
    bool animateOnce = false;
    TemplateRef particleFx;
    AssetRef<AudioClip> boomFx;
    // The battle's figures are in the texts and the store; later reveals only show them again.
    bool resultsRecorded = false;

    static void reflect(Reflector<winPlane>& r);

    void onStart() override;
    void onUpdate() override;

    void moveScanLine();
    static void activateAllChildrens(Entity& _Parent, bool _Status);
    // The level number of a scene name: all its digits in order; 1 when it has none.
    static std::int32_t convertToInt(std::string_view stringContainingNumber);
    void playSfx(const AssetRef<AudioClip>& _sfx);

private:
    Routine animateWinPlane(int _saveProgress);
    Routine animateGoldBadge(glm::vec3 _pos, float _rot, glm::vec3 _scale);
    Routine tapManager();

    void fillIn(bool saveProgress);
    void applyWin(int seconds, bool saveProgress);
    void applyLoss();
    void showLossButtons();
    void saveResults();
    void setText(const EntityHandle& target, const std::string& text);
    void setAlpha(float alpha);
};

} // namespace tf
