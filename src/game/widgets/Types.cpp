/*
 * Registers the widget types with the engine's type descriptions in one call, grouped roughly by
 * the folder or the job they belong to. A new widget needs its header included here and its name
 * in one of the lists.
 */
#include "game/widgets/Types.h"

#include "game/widgets/BackManager.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/LoadingScreen.h"
#include "game/widgets/PopUps.h"
#include "game/widgets/colors/ColorWheelControl.h"
#include "game/widgets/colors/PickerWidgets.h"
#include "game/widgets/controls/ArabicInputs.h"
#include "game/widgets/controls/ButtonToggleGroup.h"
#include "game/widgets/controls/SmallWidgets.h"
#include "game/widgets/controls/UIItemSelector.h"
#include "game/widgets/effects/InterfaceEffects.h"
#include "game/widgets/effects/SceneEffects.h"
#include "game/widgets/links/LinkButtons.h"
#include "game/widgets/settings/SettingsControllers.h"

namespace Ovyn {

// The using directives stay inside the function, so the short names do not spread to the rest of
// the namespace. UIAnimationBase and ColorPicker are abstract and are not listed; the types built
// on them name them in their own Describe.
void RegisterWidgetsTypes() {
    using namespace Common;
    using namespace Common::UI;
    using namespace Common::UI::Animation;
    using namespace External::ColorPickers;

    RegisterTypes<BackManager, BackButton, BlackFade, PopUps, LoadingScreen, ShowPopupLoadingOnClick>();
    RegisterTypes<UIAnchoredPositionAnim, UIFadeAnim, UIScaleAnim, UIAnimGroup, UIPopUpAnimation>();
    RegisterTypes<ArabicInputField, ArabicPinValidator, ButtonToggle, ButtonToggleGroup, UIItemSelector>();
    // `Ovyn::UI` is written out because, with Common opened above, a bare `UI` could also mean
    // Common::UI.
    RegisterTypes<AppVersionText, OneLineText, EmptyListNotice, Ovyn::UI::SliderValueLabel, EvenSizeGrid,
                  ExtendedToggle>();
    RegisterTypes<RandomImageLoader, PointerHand, UIButtonFeedback, UiPoliceLights, Spinner, LightBox, WheelRotation>();
    RegisterTypes<AnalyticsEventBttn, RateUsBttn, OpenUrlBttn, SocialLinks>();
    RegisterTypes<ControlsSettingsController, SoundSettingsController>();
    RegisterTypes<ColorWheelControl, ColorWheelImage, HsvColorPicker, BoxSlider>();
    RegisterTypes<ColorSlider, SVBoxSlider, ColorSliderImage, HexColorField, ColorLabel, ColorImage, ColorPresets>();
}

}  // namespace Ovyn
