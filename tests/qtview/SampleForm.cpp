/*
 * Builds the sample form from a fixed layout: plain controls, option buttons in a frame, and a tab
 * control holding a text box and a nested frame with a label. After layout it sets a click handler
 * on every control to count clicks by name, and a timer handler to count timer events.
 */
#include "SampleForm.h"

namespace qtview_tests {

SampleForm::SampleForm(controls::Host& host)
    : Form(host, "SampleForm"), Command1(*this, "Command1"), Label1(*this, "Label1"), Text1(*this, "Text1"),
      Text2(*this, "Text2"), Frame1(*this, "Frame1"), Option1(*this, "Option1"), Option2(*this, "Option2"),
      Check1(*this, "Check1"), List1(*this, "List1"), Combo1(*this, "Combo1"), Picture1(*this, "Picture1"),
      Image1(*this, "Image1"), Label2(*this, "Label2"), SSTab1(*this, "SSTab1"), Text3(*this, "Text3"),
      Frame2(*this, "Frame2"), Label3(*this, "Label3"), Timer1(*this, "Timer1")
{
    setCaption(" 範例");
    // At 15 twips per pixel the client area is 720 by 360 pixels.
    setClientSize(10800, 5400);

    Command1.setGeometry({150, 150, 1200, 450});
    Command1.setCaption("開啟");
    Label1.setGeometry({150, 750, 600, 300});
    Label1.setCaption("姓名");
    Text1.setGeometry({810, 720, 900, 330});
    Text1.setMaxLength(2);
    Text2.setGeometry({150, 1200, 3000, 1500});
    Text2.setMultiLine(true);
    Text2.setMaxLength(250);

    Frame1.setGeometry({3300, 150, 2400, 1500});
    Frame1.setCaption("性別");
    Option1.placeIn(Frame1);
    Option1.setGeometry({150, 300, 900, 300});
    Option1.setCaption("男");
    Option2.placeIn(Frame1);
    Option2.setGeometry({1050, 300, 900, 300});
    Option2.setCaption("女");

    Check1.setGeometry({150, 2850, 1200, 300});
    Check1.setCaption("大喝");
    List1.setGeometry({150, 3300, 1500, 1500});
    List1.setItems({"劉備", "關羽", "張飛", "趙雲"});
    Combo1.setGeometry({1800, 3300, 1500, 330});
    Combo1.setItems({"甲", "乙", "丙", "丁", "戊", "己", "庚"});
    Combo1.setTooltip("天干");
    Picture1.setGeometry({3450, 3300, 600, 600});
    // At 900 twips the image area is 60 pixels square, which the picture tests rely on.
    Image1.setGeometry({4200, 3300, 900, 900});
    Label2.setGeometry({150, 4950, 1500, 300});
    Label2.setFont({"", 0, true, {}});

    SSTab1.setGeometry({6000, 150, 4500, 4500});
    SSTab1.setTabCaptions({"基本", "能力", "關於"});
    // Text3 goes on the first page of the tab control and Frame2 on the second, with Label3 inside
    // Frame2.
    Text3.placeIn(SSTab1, 0);
    Text3.setGeometry({150, 600, 1500, 330});
    Frame2.placeIn(SSTab1, 1);
    Frame2.setGeometry({150, 600, 3000, 1500});
    Frame2.setCaption("能力設定");
    Label3.placeIn(Frame2);
    Label3.setGeometry({150, 300, 900, 300});
    Label3.setCaption("統率");

    // The name is copied into each handler, and tests may replace a control's handler afterwards.
    for (controls::Control* control : this->controls())
        control->onClick = [this, name = control->name()] { ++clicks[name]; };
    Timer1.onTimer = [this] { ++timerEvents; };
}

}  // namespace qtview_tests
