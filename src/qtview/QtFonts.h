#pragma once

#include "controls/Font.h"

#include <QFont>

class QWidget;

namespace qtview {

// The font a widget shows for a control's font: the first installed family of
// the font's own, its fallbacks and a few fonts that hold Chinese characters,
// so that no caption shows as empty boxes. An empty family keeps the
// interface font `base`, with the size and underline asked for.
QFont resolveFont(const controls::Font& font, const QFont& base);

// Gives the widget the control's font; a font that asks for nothing leaves
// the widget with the font it inherits.
void applyFont(QWidget& widget, const controls::Font& font);

}  // namespace qtview
