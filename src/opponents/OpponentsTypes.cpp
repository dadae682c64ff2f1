// Registration of the opponents' components and shared values.
#include "opponents/OpponentsTypes.h"

#include "opponents/AnimatedTextureUV.h"
#include "opponents/CameraBehaviors.h"
#include "opponents/CameraBorderRestrict.h"
#include "opponents/CloudMover.h"
#include "opponents/DESTROY.h"
#include "opponents/DestroyDelayed.h"
#include "opponents/FXCreator.h"
#include "opponents/FourWayController.h"
#include "opponents/FxSoundPlayer.h"
#include "opponents/ScanLineMover.h"
#include "opponents/ScrollingUVs.h"
#include "opponents/SimpleRotation.h"
#include "opponents/Timestop.h"
#include "opponents/camrotate.h"
#include "opponents/endlessManager.h"
#include "opponents/enemyMastermind.h"
#include "opponents/followTarget.h"
#include "opponents/gameManager.h"
#include "opponents/outlanderMastermind.h"
#include "opponents/resetMaterialColor.h"
#include "opponents/sirenPlaneManager.h"
#include "opponents/waveCircleManager.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

void registerOpponentsTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    // Commanders, waves and the referee.
    registry.addComponent<gameManager>("gameManager");
    registry.addComponent<enemyMastermind>("enemyMastermind");
    registry.addComponent<outlanderMastermind>("outlanderMastermind");
    registry.addComponent<waveCircleManager>("waveCircleManager");
    registry.addComponent<sirenPlaneManager>("sirenPlaneManager");
    registry.addComponent<endlessManager>("endlessManager");
    // Decorative and camera helpers of the boards.
    registry.addComponent<FXCreator>("FXCreator");
    registry.addComponent<CloudMover>("CloudMover");
    registry.addComponent<ScanLineMover>("ScanLineMover");
    registry.addComponent<AnimatedTextureUV>("AnimatedTextureUV");
    registry.addComponent<SimpleRotation>("SimpleRotation");
    registry.addComponent<DestroyDelayed>("DestroyDelayed");
    registry.addComponent<DeleteParticles>("DeleteParticles");
    registry.addComponent<stone>("stone");
    registry.addComponent<FxSoundPlayer>("FxSoundPlayer");
    registry.addComponent<followTarget>("followTarget");
    registry.addComponent<resetMaterialColor>("resetMaterialColor");
    registry.addComponent<camrotate>("camrotate");
    registry.addComponent<CameraBorderRestrict>("CameraBorderRestrict");
    registry.addComponent<Timestop>("Timestop");
    registry.addComponent<DESTROY>("DESTROY");
    registry.addComponent<CameraBehaviors>("CameraBehaviors");
    registry.addComponent<ScrollingUVs>("ScrollingUVs");
    registry.addComponent<FourWayController>("FourWayController");

    registry.addShared<enemyMastermind>("enemyMastermind");
    registry.addShared<endlessManager>("endlessManager");
}

} // namespace tf
