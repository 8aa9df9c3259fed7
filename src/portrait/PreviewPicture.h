#pragma once

#include "controls/PictureControls.h"
#include "portrait/PreviewBitmap.h"

#include <functional>

namespace portrait {

// The picture that `read` builds, for a picture box. A picture that lies
// partly past the end of its file is black there; one whose file cannot be
// read at all gives no picture, which clears the box. Neither is worth a
// message: the player is only looking.
controls::PictureRef previewPicture(const std::function<BitmapFile()>& read);

}  // namespace portrait
