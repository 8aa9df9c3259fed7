#pragma once

#include "controls/Font.h"
#include "controls/Geometry.h"

#include <functional>
#include <string>

namespace controls {

class Form;

enum class ControlKind {
    CommandButton,
    Label,
    Frame,
    TextBox,
    ListBox,
    ComboBox,
    CheckBox,
    OptionButton,
    PictureBox,
    Image,
    TabControl,
    Timer,
};

// What changed in a control, so that a view can bring its widget up to date.
enum class Change {
    Caption,
    Tooltip,
    Enabled,
    Visible,
    Text,
    Items,
    Selection,
    Value,
    Picture,
    CurrentTab,
    TimerState,
};

// What every control has: a name, a place in its container, a caption, a
// tooltip, and its enabled and visible states. A control belongs to the form
// it was created with and registers itself there; the form keeps the order in
// which its controls were declared.
class Control {
public:
    using Listener = std::function<void(Change)>;
    using Handler = std::function<void()>;

    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }

    // The control that holds this one (a frame or a tab control), or none for
    // the form itself; `page` is the tab page for a tab control's children.
    Control* container() const { return container_; }
    int page() const { return page_; }
    void placeIn(Control& container, int page = -1);

    const Geometry& geometry() const { return geometry_; }
    void setGeometry(Geometry geometry) { geometry_ = geometry; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const std::string& tooltip() const { return tooltip_; }
    void setTooltip(std::string tooltip);
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = std::move(font); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // The click event: raised by the player's click, and by code where the
    // control's kind says so (a changed list selection, a set option button).
    Handler onClick;
    void click();

    // One listener, the view that shows this control.
    void setListener(Listener listener) { listener_ = std::move(listener); }

protected:
    Control(Form& form, std::string name, ControlKind kind);
    void notify(Change change) const;

private:
    std::string name_;
    ControlKind kind_;
    Control* container_ = nullptr;
    int page_ = -1;
    Geometry geometry_;
    std::string caption_;
    std::string tooltip_;
    Font font_;
    bool enabled_ = true;
    bool visible_ = true;
    Listener listener_;
};

}  // namespace controls
