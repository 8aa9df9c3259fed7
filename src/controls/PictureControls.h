#pragma once

#include "controls/Control.h"
#include "controls/PictureBytes.h"

#include <memory>

namespace controls {

// A picture as its file's bytes (JPEG or BMP); the view decodes it.
struct Picture {
    PictureBytes encoded;
};
using PictureRef = std::shared_ptr<const Picture>;

// What picture boxes and image areas share: a picture that may be replaced.
class PictureHolder : public Control {
public:
    const PictureRef& picture() const { return picture_; }
    // Replaces the picture (none clears it) and raises the change event.
    void setPicture(PictureRef picture);
    // The change event.
    Handler onChange;

protected:
    PictureHolder(Form& form, std::string name, ControlKind kind) : Control(form, std::move(name), kind) {}

private:
    PictureRef picture_;
};

// A picture box: shows its picture at its own size.
class PictureBox : public PictureHolder {
public:
    PictureBox(Form& form, std::string name) : PictureHolder(form, std::move(name), ControlKind::PictureBox) {}
};

// An image area: fits its picture into the area without distorting it.
class Image : public PictureHolder {
public:
    Image(Form& form, std::string name) : PictureHolder(form, std::move(name), ControlKind::Image) {}
};

}  // namespace controls
