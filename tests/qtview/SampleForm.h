#pragma once

#include "controls/Form.h"
#include "controls/ItemList.h"
#include "controls/PictureControls.h"
#include "controls/SimpleControls.h"
#include "controls/TextBox.h"

#include <map>
#include <string>

namespace qtview_tests {

// A small window with controls of every kind, each place a multiple of
// 15 twips so that it lands on whole pixels. It counts every click event by
// control name and every timer event.
class SampleForm : public controls::Form {
public:
    explicit SampleForm(controls::Host& host);

    controls::CommandButton Command1;
    controls::Label Label1;
    controls::TextBox Text1;
    controls::TextBox Text2;
    controls::Frame Frame1;
    controls::OptionButton Option1;
    controls::OptionButton Option2;
    controls::CheckBox Check1;
    controls::ListBox List1;
    controls::ComboBox Combo1;
    controls::PictureBox Picture1;
    controls::Image Image1;
    controls::Label Label2;
    controls::TabControl SSTab1;
    controls::TextBox Text3;
    controls::Frame Frame2;
    controls::Label Label3;
    controls::Timer Timer1;

    std::map<std::string, int> clicks;
    int timerEvents = 0;
};

}  // namespace qtview_tests
