/*
 * Each replacement notifies the view and then runs onChange, even for the same picture.
 */
#include "controls/PictureControls.h"

namespace controls {

void PictureHolder::setPicture(PictureRef picture)
{
    picture_ = std::move(picture);
    notify(Change::Picture);
    if (onChange)
        onChange();
}

}  // namespace controls
