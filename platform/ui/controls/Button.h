#pragma once

#include "platform/core/LastResult.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/drawing/TextBlock.h"

#include <QMargins>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace parvelo::ui {

/// A control with an image and a title side by side, the title on one line unless told otherwise. A state without a
/// title, colour or image of its own takes the normal one, and is dimmed when highlighted or disabled unless it was
/// given a colour.
class Button : public Control {
public:
    using Control::setBackgroundColor;

    explicit Button(QWidget* parent = nullptr);
    explicit Button(const QString& title, QWidget* parent = nullptr);

    /// The title is also the accessible name; give a button without one a name with `setAccessibleName`.
    [[nodiscard]] QString title(ControlState state = ControlState::normal) const;
    void setTitle(const QString& title, ControlState state = ControlState::normal);
    /// The tint colour until set.
    [[nodiscard]] Color titleColor(ControlState state = ControlState::normal) const;
    void setTitleColor(const Color& color, ControlState state = ControlState::normal);
    [[nodiscard]] Image image(ControlState state = ControlState::normal) const;
    void setImage(const std::optional<Image>& image, ControlState state = ControlState::normal);
    /// Painted over the view's background colour while the button is in that state.
    void setBackgroundColor(const Color& color, ControlState state);

    /// Hides the widget's font, which a host's style sheet could replace.
    [[nodiscard]] const QFont& font() const { return m_font; }
    void setFont(const QFont& font);
    /// Lets the font shrink to this share of its size before the title is elided; 1 keeps the size.
    void setMinimumScaleFactor(double factor);
    /// 1 keeps the title on one line, shrunk and then elided; 0 lets it wrap onto as many lines as it needs, and the
    /// button's height then follows its width.
    void setNumberOfLines(int lines);

    [[nodiscard]] QMargins contentInsets() const { return contentsMargins(); }
    void setContentInsets(const QMargins& insets);
    void setContentAlignment(TextAlignment alignment);
    /// The gap between the image and the title.
    void setImageSpacing(int spacing);
    /// Puts the image after the title.
    void setImageTrailing(bool trailing);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    /// The lines that the title takes in a button of this width; a title kept on one line takes one.
    [[nodiscard]] int titleLineCount(int width) const;

protected:
    void draw(QPainter& painter) override;
    void stateDidChange() override;
    [[nodiscard]] QRectF focusRingArea() const override;

private:
    [[nodiscard]] QSize fittedImageSize() const;
    [[nodiscard]] int gap() const;
    [[nodiscard]] double contentOpacity() const;
    /// The room beside the image that a button of this width leaves its title.
    [[nodiscard]] int titleRoom(int width) const;
    /// The title wrapped in that room, in no colour of its own.
    [[nodiscard]] std::shared_ptr<const TextBlock> wrappedTitle(int room) const;
    void drawContent(QPainter& painter) const;
    /// Hands over where the image goes, where the title starts and the title as it is drawn.
    void layOutContent(const std::function<void(QRect, QPoint, const TextBlock&)>& use) const;
    /// The title as it is drawn in this much room.
    [[nodiscard]] const TextBlock& drawnTitle(int room) const;
    /// The title's measurements no longer hold.
    void metricsDidChange();
    /// The title measures as before, but the room around it may not.
    void geometryDidChange();
    void lookDidChange();

    std::map<ControlState, QString> m_titles;
    std::map<ControlState, Color> m_titleColors;
    std::map<ControlState, Color> m_backgroundColors;
    std::map<ControlState, Image> m_images;
    QFont m_font = systemFont(defaultFontSize);
    double m_minimumScaleFactor = 1;
    int m_numberOfLines = 1;
    TextAlignment m_alignment = TextAlignment::center;
    int m_imageSpacing = 0;
    bool m_isImageTrailing = false;

    // Layouts and repaints ask again and again, and shaping a title is the dearest thing a button does; a list of
    // wrapped options would otherwise shape each title many times in one pass.
    mutable std::optional<QSize> m_naturalTitleSize;
    mutable LastResult<std::pair<int, QString>, std::shared_ptr<const TextBlock>, measuredWidthsKept> m_wrappedTitle;
    mutable LastResult<std::tuple<int, ControlState>, std::shared_ptr<const TextBlock>> m_drawnTitle;
};

} // namespace parvelo::ui
