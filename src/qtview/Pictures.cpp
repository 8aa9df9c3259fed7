#include "qtview/Pictures.h"

#include <QImage>

namespace qtview {

QPixmap decodePicture(const controls::PictureRef& picture)
{
    if (!picture || picture->encoded.empty())
        return {};
    const QImage image = QImage::fromData(picture->encoded.data(), static_cast<int>(picture->encoded.size()));
    return QPixmap::fromImage(image);
}

}  // namespace qtview
