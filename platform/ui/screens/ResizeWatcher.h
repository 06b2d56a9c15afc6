#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace parvelo::ui {

/// While it lives, reports each resize of a widget, after the widget's layout has been applied.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QWidget* widget, std::function<void()> onResize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onResize;
};

} // namespace parvelo::ui
