#pragma once

#include "platform/core/LastResult.h"
#include "platform/ui/controls/View.h"
#include "platform/ui/drawing/AttributedText.h"
#include "platform/ui/drawing/TextBlock.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace parvelo::ui {

/// Shows text, never markup, centred vertically inside its contents margins. It starts with one elided line of the
/// 17-point system font and lets clicks through unless it has a link.
class Label : public View {
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] const QString& text() const { return m_text.text; }
    void setText(const QString& text);
    void setAttributedText(const AttributedText& text);

    /// Hides the widget's font, which a host's style sheet could replace.
    [[nodiscard]] const QFont& font() const { return m_style.font; }
    void setFont(const QFont& font);
    [[nodiscard]] const Color& textColor() const { return m_style.color; }
    void setTextColor(const Color& color);
    void setTextAlignment(TextAlignment alignment);
    /// 0 allows any number. With anything but 1 the text wraps and the height follows the width.
    [[nodiscard]] int numberOfLines() const { return m_style.numberOfLines; }
    void setNumberOfLines(int count);
    void setLineSpacing(double spacing);
    void setElideMode(Qt::TextElideMode mode);
    /// Lets the font shrink to this share of its size before the text is elided; 1 keeps the size.
    void setMinimumScaleFactor(double factor);

    /// Whether some of the text is cut off at the present size.
    [[nodiscard]] bool isTruncated() const;
    /// The index of the character under a point of the label.
    [[nodiscard]] std::optional<int> characterAt(QPointF point) const;

    /// A link was clicked, or Space or Return was pressed while the label had the focus (which takes the first link).
    std::function<void(const QString& link)> onLinkTap;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void draw(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] const TextBlock& fittedBlock() const;
    [[nodiscard]] std::shared_ptr<const TextBlock> wrappedBlock(int room, Appearance appearance) const;
    [[nodiscard]] QPointF originOf(const TextBlock& block) const;
    [[nodiscard]] std::optional<QString> linkAt(QPointF point) const;
    [[nodiscard]] std::optional<QString> firstLink() const;
    void openLink(const QString& link);
    void metricsDidChange();
    void lookDidChange();

    AttributedText m_text;
    TextStyle m_style;
    double m_minimumScaleFactor = 1;
    std::optional<QString> m_pressedLink;

    // Layouts and repaints ask again and again, and shaping text is the dearest thing a screen does: the text that a
    // layout measured at a width is the text drawn at that width.
    mutable std::optional<QSize> m_naturalSize;
    mutable LastResult<std::pair<int, Appearance>, std::shared_ptr<const TextBlock>, measuredWidthsKept> m_wrappedBlock;
    mutable LastResult<std::pair<int, Appearance>, std::shared_ptr<const TextBlock>> m_fittedBlock;
};

} // namespace parvelo::ui
