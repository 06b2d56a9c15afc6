#pragma once

#include "platform/ui/controls/View.h"

#include <QByteArray>
#include <memory>
#include <vector>

class QPdfDocument;

namespace parvelo::ui {
class ScrollView;
}

namespace parvelo::web {

class PdfPageView;

/// The sheets of a document, one below the other and as wide as the view. A double click zooms in and out.
class PdfView final : public ui::View {
public:
    /// Null unless the bytes are a document that can be read without a password.
    [[nodiscard]] static std::unique_ptr<PdfView> create(const QByteArray& bytes);

protected:
    void layoutSubviews() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    explicit PdfView(const std::shared_ptr<QPdfDocument>& document);

    ui::ScrollView* m_across;
    ui::ScrollView* m_down;
    std::vector<PdfPageView*> m_pages;
    double m_zoom = 1;
};

} // namespace parvelo::web
