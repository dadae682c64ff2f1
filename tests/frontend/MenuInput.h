// Scripted input for menu tests: one event in the next frame.
#pragma once

#include "platform/scene/Json.h"
#include "support/TestRuntime.h"

#include <optional>
#include <string>

namespace tf::test {

// Runs one scripted input event in the next frame (and the frame after, for events that end
// there); returns why the event could not be carried out, if it could not.
std::optional<std::string> inputNow(TestRuntime& t, Json event, int frames = 1);

// Presses a widget by name, as a click on it would.
std::optional<std::string> pressNow(TestRuntime& t, const std::string& widget);
// A real mouse click (down, then up the next frame) at the middle of a widget on screen.
void clickNow(TestRuntime& t, const std::string& widget);
void keyNow(TestRuntime& t, const std::string& key);
// Runs the frames a scene change takes behind the loading veil.
void throughTheVeil(TestRuntime& t);

} // namespace tf::test
