#pragma once

#include "controls/Control.h"
#include "controls/Host.h"

#include <string>
#include <string_view>
#include <vector>

namespace controls {

// A window: its caption, its fixed client size and its controls in the order
// they were declared (a container always before what it holds). A form class
// owns its controls as members named like them and its handlers as member
// functions named like the events.
class Form {
public:
    Form(Host& host, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    // Gives the form's window up.
    virtual ~Form();

    const std::string& name() const { return name_; }
    Host& host() const { return host_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    // The client area in twips; the window cannot be resized.
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(std::string_view name) const;

    bool isLoaded() const { return state_ == State::Loaded; }
    bool isUnloaded() const { return state_ == State::Unloaded; }
    // Runs the load handler, once. A load handler that fails leaves the form
    // unloaded, so the next opening starts from a fresh form.
    void load();
    // Loads the form when it is not loaded yet, then shows it. An unloaded
    // form cannot be shown again: the next opening takes a fresh form.
    void show();
    // Takes the window off the screen; shown again, it is as the player left it.
    void hide();
    // Runs the unload handler, then takes the window off the screen for good.
    // The window's close box does the same.
    void unload();

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload() {}

private:
    friend class Control;
    void registerControl(Control& control) { controls_.push_back(&control); }

    Host& host_;
    std::string name_;
    std::string caption_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    std::vector<Control*> controls_;
    enum class State { NotLoaded, Loaded, Unloaded };
    State state_ = State::NotLoaded;
};

}  // namespace controls
