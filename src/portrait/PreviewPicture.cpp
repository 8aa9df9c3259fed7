/*
 * Wraps a bitmap read for a picture box, turning any std::exception thrown by the read into a null
 * picture; other exceptions pass through.
 */
#include "portrait/PreviewPicture.h"

#include <exception>
#include <memory>

namespace portrait {

controls::PictureRef previewPicture(const std::function<BitmapFile()>& read)
{
    try {
        return std::make_shared<const controls::Picture>(controls::Picture{read()});
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace portrait
