#pragma once

#include "platform/core/LastResult.h"
#include "platform/ui/drawing/TextBlock.h"
#include "platform/ui/drawing/TextRange.h"
#include "platform/ui/text/EditHistory.h"
#include "platform/ui/text/InputLayout.h"
#include "platform/ui/text/Responder.h"
#include "platform/ui/text/TextInputTraits.h"

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace parvelo::ui {

class InputController;

enum class EditAction { cut, copy, paste, selectAll };

/// The questions and reports of a text input; one that is not set answers yes. Any of them may destroy the input.
struct TextInputDelegate {
    std::function<bool()> shouldBeginEditing;
    std::function<void()> didBeginEditing;
    std::function<bool()> shouldEndEditing;
    std::function<void()> didEndEditing;
    /// Asked before every edit by the customer: keys, paste, cut, drop, middle click, undo and input methods. It may
    /// set the text and caret itself and answer no. A backspace at the very start asks nothing.
    std::function<bool(TextRange range, const QString& replacement)> shouldChange;
    /// An allowed edit was applied, or `sendEditingChanged()` was called. `setText` does not report here.
    std::function<void()> didChange;
    std::function<void()> didChangeSelection;
    /// Return in a `TextField`, which without this passes the key on to its parent. A `TextView` offers "\n" to
    /// `shouldChange` instead.
    std::function<void()> didPressReturn;
};

/// What `TextField` and `TextView` share: plain editable text with a caret. Positions are UTF-16 offsets, and the
/// contents margins inset the text.
class TextInput : public Responder {
public:
    ~TextInput() override;

    [[nodiscard]] const QString& text() const { return m_text; }
    /// Replaces the text without asking the delegate, and puts the caret at its end.
    virtual void setText(const QString& text);

    [[nodiscard]] TextRange selectedRange() const { return TextRange::between(m_anchor, m_caret); }
    /// The moving end of the selection.
    [[nodiscard]] int caretPosition() const { return m_caret; }
    /// Positions outside the text are moved to its nearest end.
    void setSelectedRange(TextRange range);
    void setCaretPosition(int position);
    void select(int anchor, int caret);
    [[nodiscard]] QRect caretRect(int position) const;

    /// Edits as the customer does: asks `shouldChange`, applies, reports `didChange`.
    void replace(TextRange range, const QString& replacement);
    void insertText(const QString& text);
    /// The Backspace key, also in an empty field.
    virtual void deleteBackward();
    /// Reports `didChange`, for a formatter that has applied an edit itself.
    void sendEditingChanged();
    /// Offers the way back, or forth again, to `shouldChange` as an edit like any other.
    void undo();
    void redo();

    [[nodiscard]] virtual bool canPerformAction(EditAction action) const;
    void performAction(EditAction action);

    [[nodiscard]] const QString& placeholder() const { return m_placeholder.text; }
    void setPlaceholder(const QString& text);
    void setAttributedPlaceholder(const AttributedText& text);

    /// Hides the widget's font, which a host's style sheet could replace. The caret has the tint colour.
    [[nodiscard]] const QFont& font() const { return m_style.font; }
    void setFont(const QFont& font);
    [[nodiscard]] const Color& textColor() const { return m_style.color; }
    void setTextColor(const Color& color);
    void setTextAlignment(TextAlignment alignment);

    [[nodiscard]] const TextInputTraits& traits() const { return m_traits; }
    void setTraits(const TextInputTraits& traits);
    void setKeyboardType(KeyboardType type);
    void setSecureTextEntry(bool secure);

    TextInputDelegate delegate;
    /// The text changed, by `setText` or by an edit; called before `didChange`.
    std::function<void()> onTextChange;
    /// The mouse or a finger went down on the input; called before editing begins.
    std::function<void()> onTouchDown;
    /// Tab (forward) or Shift+Tab was pressed. Answer true when handled; otherwise the focus moves on as usual.
    std::function<bool(bool forward)> onTab;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    enum class Lines { single, multiple };

    TextInput(Lines lines, QWidget* parent);

    bool shouldBeginEditing() override;
    void didBeginEditing() override;
    bool shouldEndEditing() override;
    void didEndEditing() override;

    void draw(QPainter& painter) override;
    bool event(QEvent* event) override;

private:
    friend class InputController;

    /// The text as the customer sees it, a secure one as dots; what input methods and readers get.
    [[nodiscard]] QString shownText() const;
    void tellReadersOfText(const QString& oldShown);
    void tellReadersOfCaret();
    [[nodiscard]] QString displayedText() const;
    [[nodiscard]] InputLayout layoutFor(const QRectF& area) const;
    [[nodiscard]] InputLayout currentLayout() const;
    [[nodiscard]] int clamped(int position) const;
    void store(const QString& text, int caret);
    void applyIfAllowed(TextRange range, const QString& replacement);
    void travelTo(const std::optional<QString>& text, EditHistory historyAfterwards);
    void setComposition(const QString& text);
    void drawPlaceholder(QPainter& painter) const;
    void displayDidChange();
    void revealCaret();

    Lines m_lines;
    QString m_text;
    /// What an input method shows at the caret before it commits.
    QString m_composition;
    AttributedText m_placeholder;
    TextStyle m_style;
    TextInputTraits m_traits;
    int m_anchor = 0;
    int m_caret = 0;
    QPointF m_scroll;
    EditHistory m_history;
    bool m_isApplyingEdit = false;
    std::unique_ptr<InputController> m_controller;
    /// By text, font, alignment and width: one keystroke asks for it many times.
    mutable LastResult<std::tuple<QString, QFont, TextAlignment, double>, InputLayout> m_layout;
};

} // namespace parvelo::ui
