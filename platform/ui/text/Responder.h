#pragma once

#include "platform/ui/controls/View.h"

#include <QPointer>

namespace parvelo::ui {

/// A view that can hold the editing focus. There is one first responder at most; unlike Qt's focus it changes only
/// with the consent of both views, and survives the window's deactivation. A hand-over runs in this order: the new
/// view's `shouldBeginEditing`, the old one's `shouldEndEditing` and `didEndEditing`, the keyboard notifications,
/// the new one's `didBeginEditing`. Hiding or disabling the first responder ends its editing on the next turn of the
/// main queue, unless it is back by then.
class Responder : public View {
public:
    explicit Responder(QWidget* parent = nullptr);
    ~Responder() override;

    /// The view being edited, if any.
    [[nodiscard]] static Responder* current();

    [[nodiscard]] bool isFirstResponder() const;
    [[nodiscard]] bool canBecomeFirstResponder() const;
    /// True when the view is the first responder afterwards. It need not be on screen yet.
    bool becomeFirstResponder();
    /// False when the view was not the first responder or refused. `force` does not ask it.
    bool resignFirstResponder(bool force = false);

    /// The bar docked at the bottom of the flow's area while this view is edited; it takes its fixed height, else
    /// that of its size hint, else the one it has. The caller keeps owning it (hold it in a `std::unique_ptr`, without
    /// a parent), and several fields may share one.
    [[nodiscard]] QWidget* inputAccessoryView() const { return m_inputAccessoryView; }
    void setInputAccessoryView(QWidget* view);

protected:
    virtual bool shouldBeginEditing() { return true; }
    virtual void didBeginEditing() {}
    virtual bool shouldEndEditing() { return true; }
    virtual void didEndEditing() {}

    bool event(QEvent* event) override;

private:
    /// Asks one of the "should" questions; no when it is being asked already or the answer destroyed the view.
    [[nodiscard]] bool agrees(bool& isBeingAsked, bool (Responder::*question)());
    [[nodiscard]] bool endOwnEditing(bool force);
    void focusDidArrive(const QWidget* previous);
    void focusDidLeave(const QWidget* previous, QWidget& next);
    void settleLater();

    QPointer<QWidget> m_inputAccessoryView;
    QMetaObject::Connection m_focusChanges;
    Qt::FocusReason m_focusReason = Qt::NoFocusReason;
    bool m_isAskedToBegin = false;
    bool m_isAskedToEnd = false;
};

/// The first responder when it is `root` or lies inside it.
[[nodiscard]] Responder* firstResponderIn(const QWidget* root);

/// Ends the editing of the first responder inside `root`; false only when that refuses.
bool endEditing(const QWidget* root, bool force = true);

} // namespace parvelo::ui
