#pragma once

#include <QProxyStyle>

namespace qtview {

// The application's style, except that a drop-down list opens as a list
// below the box, at most as many rows tall as the box allows, instead of a
// menu laid over it that ignores that limit.
class DropDownListStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace qtview
