#pragma once

#include "controls/Form.h"
#include "controls/TextBox.h"

namespace testing_support {

// The main window as the image settings window sees it: a face-number box
// and a window to show again.
class MainWindowStub : public controls::Form {
public:
    explicit MainWindowStub(controls::Host& host) : Form(host, "Form1") {}
    controls::TextBox Text9{*this, "Text9"};
};

}  // namespace testing_support
