#pragma once

#include "controls/PictureControls.h"

#include <QPixmap>

namespace qtview {

// The picture decoded from its file's bytes (JPEG or BMP, told apart by their
// content). No picture, or bytes that do not decode, give a null pixmap.
QPixmap decodePicture(const controls::PictureRef& picture);

}  // namespace qtview
