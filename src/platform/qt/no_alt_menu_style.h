// A style that keeps a lone Alt tap from moving the focus into the menu bar.
#pragma once

#include <QProxyStyle>

namespace platform {

class NoAltMenuStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The editor needs Alt+arrow; Alt+letter mnemonics keep working without this.
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace platform
