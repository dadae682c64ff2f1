// Registers the canvas, layout and widget components by their file names.
#pragma once

namespace tf {

class Runtime;

// Registers the canvas, layout and widget components by their file names.
void registerUiTypes();
// Adds the font asset kind and the interface service (after the input and the Overlay), and
// lets input scripts press widgets.
void addUserInterface(Runtime& runtime);

} // namespace tf
