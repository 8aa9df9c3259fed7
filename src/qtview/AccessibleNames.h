#pragma once

#include "controls/Form.h"

#include <string>

namespace qtview {

// The name a screen reader says for a control, as the player sees it on
// screen: its caption; else the caption of the label that stands just left
// of it; else the caption of the frame it stands in; else none. The
// control's own name is internal and never said.
std::string accessibleNameOf(const controls::Control& control, const controls::Form& form);

}  // namespace qtview
