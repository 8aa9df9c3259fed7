#pragma once

#include "controls/Form.h"

#include <string>

namespace qtview {

// The name a screen reader says for a control: its caption; for a text box,
// a list or an option button without a caption, the caption of the label
// that stands just left of it; else the control's own name.
std::string accessibleNameOf(const controls::Control& control, const controls::Form& form);

}  // namespace qtview
