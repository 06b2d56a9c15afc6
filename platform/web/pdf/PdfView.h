#pragma once

#include "platform/core/Error.h"
#include "platform/ui/controls/View.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

namespace parvelo::ui {
class ScrollView;
}

namespace parvelo::web {

class PdfPageView;
class PdfRenderer;

/// The sheets of a document, one below the other and as wide as the view. A double click zooms in and out.
///
/// The document is read and drawn in a process of its own (`PdfRenderer`), within the limits of `PdfLimits.h`.
class PdfView final : public ui::View {
public:
    /// Starts reading the bytes. The view is ready once the sheets in sight at its present size are drawn.
    explicit PdfView(const QByteArray& bytes, QWidget* parent = nullptr);
    ~PdfView() override;

    /// Called once, on a later turn, when the view is ready.
    std::function<void()> onReady;
    /// Called once, on a later turn, when the bytes are no document that can be read without a password or within the
    /// limits, when its reader ends, or when a sheet is not drawn within its time limit.
    std::function<void(const Error& error)> onFailed;

protected:
    void layoutSubviews() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void open(const std::vector<QSizeF>& sheets);
    void drawSheetsInSight();
    void fail(const Error& error);

    std::shared_ptr<PdfRenderer> m_renderer;
    ui::ScrollView* m_across;
    ui::ScrollView* m_down;
    std::vector<PdfPageView*> m_pages;
    double m_zoom = 1;
};

} // namespace parvelo::web
