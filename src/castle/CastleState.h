// The values the castle battle's components hand each other, one struct per class that owns them.
#pragma once

#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace tf {

// Reached as shared<CharacterManager>(): the purse, the move order and the selection mode.
struct DeploymentState {
    std::int32_t gold = 0;          // set to the deployment's startGold before each battle's first frame
    glm::vec3 clickedPos{0.0f};     // the latest move-order point
    EntityHandle target;            // the move marker, the scene's "target"
    bool selectionMode = false;     // kept from one battle to the next

    static void reflect(Reflector<DeploymentState>& r) {
        r.field("gold", &DeploymentState::gold)
            .field("clickedPos", &DeploymentState::clickedPos)
            .field("target", &DeploymentState::target)
            .field("selectionMode", &DeploymentState::selectionMode);
    }
};

// Reached as shared<Manager>(): the kill count and the end of the battle. The match manager
// puts them back before each battle's first frame.
struct BattleOutcome {
    std::int32_t enemiesKilled = 0;
    bool gameOver = false;
    bool victory = false;
    EntityHandle StartMenu;

    static void reflect(Reflector<BattleOutcome>& r) {
        r.field("enemiesKilled", &BattleOutcome::enemiesKilled)
            .field("gameOver", &BattleOutcome::gameOver)
            .field("victory", &BattleOutcome::victory)
            .field("StartMenu", &BattleOutcome::StartMenu);
    }
};

// Reached as shared<Mobile>(): the touch controls' switches, kept from one battle to the next.
struct TouchModes {
    bool camEnabled = true;
    bool deployMode = true;
    bool selectionModeMove = false; // in the selection mode a tap orders a move

    static void reflect(Reflector<TouchModes>& r) {
        r.field("camEnabled", &TouchModes::camEnabled)
            .field("deployMode", &TouchModes::deployMode)
            .field("selectionModeMove", &TouchModes::selectionModeMove);
    }
};

// Reached as shared<CamController>(): the camera speeds the settings menu loads.
struct CameraSpeeds {
    float movespeed = 0.0f;
    float zoomSpeed = 0.0f;
    float mouseSensitivity = 0.0f;
    float clampAngle = 0.0f; // degrees

    static void reflect(Reflector<CameraSpeeds>& r) {
        r.field("movespeed", &CameraSpeeds::movespeed)
            .field("zoomSpeed", &CameraSpeeds::zoomSpeed)
            .field("mouseSensitivity", &CameraSpeeds::mouseSensitivity)
            .field("clampAngle", &CameraSpeeds::clampAngle);
    }
};

// Reached as shared<Settings>(): the settings menu panel.
struct SettingsPanel {
    EntityHandle settingsMenu;

    static void reflect(Reflector<SettingsPanel>& r) { r.field("settingsMenu", &SettingsPanel::settingsMenu); }
};

} // namespace tf
