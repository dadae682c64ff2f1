// Registers the canvas, layout and widget components by their file names.
#include "platform/ui/UiTypes.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/WorldCanvas.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/widgets/OnScreenJoystick.h"
#include "platform/ui/widgets/UiButton.h"
#include "platform/ui/widgets/UiDropdown.h"
#include "platform/ui/widgets/UiImage.h"
#include "platform/ui/widgets/UiInputField.h"
#include "platform/ui/widgets/UiOutline.h"
#include "platform/ui/widgets/UiSlider.h"
#include "platform/ui/widgets/UiText.h"

namespace tf {

void registerUiTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.addComponent<Canvas>("Canvas");
    registry.addComponent<WorldCanvas>("WorldCanvas");
    registry.addComponent<RowLayout>("RowLayout");
    registry.addComponent<UiRect>("UiRect");
    registry.addComponent<CanvasGroup>("CanvasGroup");
    registry.addComponent<UiImage>("UiImage");
    registry.addComponent<UiText>("UiText");
    registry.addComponent<UiOutline>("UiOutline");
    registry.addComponent<UiButton>("UiButton");
    registry.addComponent<UiSlider>("UiSlider");
    registry.addComponent<UiDropdown>("UiDropdown");
    registry.addComponent<UiInputField>("UiInputField");
    registry.addComponent<OnScreenJoystick>("OnScreenJoystick");
}

void addUserInterface(Runtime& runtime) {
    addFontKind(runtime.service<Assets>());
    UserInterface& ui = runtime.addService(std::make_unique<UserInterface>(runtime));
    Input& input = runtime.service<Input>();
    input.pressWidget = [&ui](Entity& widget) { return ui.press(widget); };
    input.interfaceCovers = [&ui](glm::vec2 point) { return ui.blocksPointerAt(point); };
}

} // namespace tf
