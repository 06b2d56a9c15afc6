#include "platform/ui/text/Responder.h"

#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/text/KeyboardDock.h"

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>

namespace parvelo::ui {

namespace {

Responder* firstResponder = nullptr;

bool isUsable(const QWidget& widget)
{
    return widget.isVisible() && widget.isEnabled();
}

QWidget* firstTabStopIn(const QWidget* bar)
{
    const auto children = bar ? bar->findChildren<QWidget*>() : QWidgetList();
    const auto found = std::ranges::find_if(children, [](const QWidget* child) {
        return (child->focusPolicy() & Qt::TabFocus) != 0 && acceptsInteraction(*child);
    });
    return found == children.end() ? nullptr : *found;
}

} // namespace

Responder::Responder(QWidget* parent)
    : View(parent)
{
    setFocusPolicy(Qt::TabFocus);
    m_focusChanges = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* previous, QWidget* next) {
        if (!next || next != QApplication::focusWidget()) {
            return;
        }
        if (next == this) {
            focusDidArrive(previous);
        } else if (isFirstResponder() && next->window() == window()) {
            focusDidLeave(previous, *next);
        }
    });
}

Responder::~Responder()
{
    disconnect(m_focusChanges);
    if (isFirstResponder()) {
        firstResponder = nullptr;
        KeyboardDock& dock = KeyboardDock::shared();
        dock.undock();
        // Those who observe the keyboard may be half destroyed at this moment.
        DispatchQueue::main().async(ifAlive(&dock, [&dock] { dock.update(); }));
    }
}

Responder* Responder::current()
{
    return firstResponder;
}

bool Responder::isFirstResponder() const
{
    return firstResponder == this;
}

bool Responder::canBecomeFirstResponder() const
{
    return isEnabled();
}

bool Responder::becomeFirstResponder()
{
    if (isFirstResponder()) {
        setFocus();
        return true;
    }
    const QPointer self(this);
    if (!canBecomeFirstResponder() || !agrees(m_isAskedToBegin, &Responder::shouldBeginEditing)) {
        return false;
    }
    if (firstResponder && !firstResponder->endOwnEditing(false)) {
        return false;
    }
    if (!self || firstResponder) {
        // The old first responder's owner has sent the editing elsewhere, or closed this view.
        KeyboardDock::shared().update();
        return self && isFirstResponder();
    }
    firstResponder = this;
    setFocus();
    KeyboardDock::shared().update();
    if (self && isFirstResponder()) {
        didBeginEditing();
    }
    return self && isFirstResponder();
}

bool Responder::resignFirstResponder(bool force)
{
    if (!isFirstResponder() || !endOwnEditing(force)) {
        return false;
    }
    // Qt's focus stays, so that Tab goes on from here.
    if (!firstResponder) {
        KeyboardDock::shared().update();
    }
    return true;
}

void Responder::setInputAccessoryView(QWidget* view)
{
    if (m_inputAccessoryView == view) {
        return;
    }
    m_inputAccessoryView = view;
    if (isFirstResponder()) {
        KeyboardDock::shared().update();
    }
}

bool Responder::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        m_focusReason = static_cast<QFocusEvent*>(event)->reason();
    } else if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::EnabledChange) {
        if (isFirstResponder() && !event->spontaneous()) {
            settleLater();
        }
    }
    return View::event(event);
}

bool Responder::agrees(bool& isBeingAsked, bool (Responder::*question)())
{
    if (isBeingAsked) {
        return false;
    }
    const QPointer self(this);
    isBeingAsked = true;
    const bool answer = (this->*question)();
    if (!self) {
        return false;
    }
    isBeingAsked = false;
    return answer;
}

bool Responder::endOwnEditing(bool force)
{
    if (!force && !agrees(m_isAskedToEnd, &Responder::shouldEndEditing)) {
        return false;
    }
    if (isFirstResponder()) {
        firstResponder = nullptr;
        didEndEditing();
    }
    return true;
}

void Responder::focusDidArrive(const QWidget* previous)
{
    // Qt also gives the Tab reason when it merely moves the focus off a widget that was hidden or disabled.
    const bool hasTabReason = m_focusReason == Qt::TabFocusReason || m_focusReason == Qt::BacktabFocusReason;
    if (!hasTabReason || (previous && !isUsable(*previous))) {
        return;
    }
    const QPointer<Responder> old = firstResponder;
    const bool hasBegun = acceptsInteraction(*this) && becomeFirstResponder();
    if (!hasBegun && old) {
        old->resignFirstResponder();
    }
}

void Responder::focusDidLeave(const QWidget* previous, QWidget& next)
{
    if (m_inputAccessoryView && m_inputAccessoryView->isAncestorOf(&next)) {
        return;
    }
    if (!isUsable(*this) || (previous && !isUsable(*previous)) || dynamic_cast<Responder*>(&next)) {
        settleLater();
        return;
    }
    // The accessory view goes away with the editing, so Tab has to visit it first.
    QWidget* accessoryStop = firstTabStopIn(m_inputAccessoryView);
    if (accessoryStop && previous == this && m_focusReason == Qt::TabFocusReason) {
        accessoryStop->setFocus(Qt::TabFocusReason);
        return;
    }
    // A click on a button gives the focus to the nearest ancestor that wants it; that must not end the editing.
    const QPointer self(this);
    if ((next.isAncestorOf(this) || !resignFirstResponder()) && self) {
        setFocus();
    }
}

void Responder::settleLater()
{
    DispatchQueue::main().async(ifAlive(this, [this] {
        if (!isFirstResponder()) {
            return;
        }
        if (!isUsable(*this)) {
            resignFirstResponder(true);
            return;
        }
        setFocus();
        KeyboardDock::shared().showIfHidden();
    }));
}

Responder* firstResponderIn(const QWidget* root)
{
    return root && firstResponder && root->isAncestorOf(firstResponder) ? firstResponder : nullptr;
}

bool endEditing(const QWidget* root, bool force)
{
    Responder* responder = firstResponderIn(root);
    return !responder || responder->resignFirstResponder(force);
}

} // namespace parvelo::ui
