#pragma once

#include "platform/ui/controls/View.h"

#include <QImage>
#include <memory>

class QPdfDocument;

namespace parvelo::web {

/// One sheet of a document, rendered when it comes into sight.
class PdfPageView final : public ui::View {
public:
    PdfPageView(std::shared_ptr<QPdfDocument> document, int index, QWidget* parent);

    /// Takes the sheet's proportions at that width.
    void fitToWidth(int width);

protected:
    void draw(QPainter& painter) override;

private:
    std::shared_ptr<QPdfDocument> m_document;
    int m_index;
    QImage m_image;
};

} // namespace parvelo::web
