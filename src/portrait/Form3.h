#pragma once

#include "controls/Form.h"
#include "controls/ItemList.h"
#include "controls/PictureControls.h"
#include "controls/SimpleControls.h"
#include "platform/Registry.h"
#include "settings/BuildSettings.h"

#include <cstdint>

namespace portrait {

class Form2;

// The critical-hit picture window: opened from the image settings window for
// the face chosen there, it shows the face's critical-hit picture, lets the
// player see the others, and on "套用變更並返回" stores the chosen number as
// the one byte of the face's file that holds it.
class Form3 : public controls::Form {
public:
    Form3(controls::Host& host, const BuildSettings& build, const platform::Registry& registry,
          Form2& imageSettingsWindow);

    controls::PictureBox Picture1;
    controls::ComboBox Combo1;
    controls::CommandButton Command1;
    // Never shown: the offset, in the face's file, of the byte that holds
    // the face's critical-hit picture number.
    std::uint64_t Text1 = 0;

    void Combo1_Click();
    void Command1_Click();
    void Form_Unload() override;

private:
    const BuildSettings& build_;
    const platform::Registry& registry_;
    Form2& imageSettingsWindow_;
};

}  // namespace portrait
