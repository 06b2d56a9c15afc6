#pragma once

#include "tds/progress/ExternalProgressDialog.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace parvelo::tds {

/// An indicator that covers its screen from `start()` until `stop()` or its own destruction. A subclass supplies the
/// widget and the two animation operations.
class CoveringProgressDialog : public ExternalProgressDialog {
public:
    /// Takes over the widget, and keeps it as large as the screen.
    CoveringProgressDialog(const std::shared_ptr<ui::ViewController>& controller, QWidget* cover);
    CoveringProgressDialog(const CoveringProgressDialog&) = delete;
    CoveringProgressDialog& operator=(const CoveringProgressDialog&) = delete;
    ~CoveringProgressDialog() override;

    [[nodiscard]] std::shared_ptr<ui::ViewController> hudedController() const final;
    void setHudedController(const std::shared_ptr<ui::ViewController>& controller) final;

    void start() override;
    void stop() override;

protected:
    /// Null once the screen that it covered has been destroyed; the animation operations are not called then.
    [[nodiscard]] QWidget* cover() const { return m_cover; }

private:
    std::weak_ptr<ui::ViewController> m_controller;
    QPointer<QWidget> m_cover;
    std::unique_ptr<QObject> m_resizeWatcher;
};

} // namespace parvelo::tds
