/*
 * Stacks rows in a layout, which is also the only record of what the rows are and in which order.
 * Keyboard notifications change the bottom inset: showing opens room if a row is being edited,
 * hiding closes it without delay. While the inset moves, the edited row is kept scrolled into
 * view.
 */
#include "kits/acquiring/ui/controls/TableView.h"

#include "platform/ui/animation/Animation.h"
#include "platform/ui/text/Keyboard.h"
#include "platform/ui/text/Responder.h"
#include <algorithm>
#include <chrono>

namespace parvelo::acquiring {

namespace {

constexpr std::chrono::milliseconds insetDuration(300);

const QString insetKey = QStringLiteral("inset");

} // namespace

TableView::TableView(QWidget* parent)
    : ScrollView(parent)
    , m_rowsLayout(new QVBoxLayout(contentView()))
{
    m_rowsLayout->setContentsMargins({});
    m_rowsLayout->setSpacing(0);
    m_keyboardSubscription =
        ui::keyboardNotifications().subscribe([this](const ui::KeyboardNotification& notification) {
            if (notification.event == ui::KeyboardEvent::willShow) {
                keyboardWillShow(notification.endFrame.height());
            } else if (notification.event == ui::KeyboardEvent::willHide) {
                animateBottomInset(0, Seconds::zero());
            }
        });
}

void TableView::setRows(const std::vector<QWidget*>& newRows)
{
    // rows() returns a copy, so taking widgets out of the layout does not disturb the loop. Rows
    // that stay are taken out as well, and the next loop adds them back in their new order.
    for (QWidget* row : rows()) {
        m_rowsLayout->removeWidget(row);
        if (std::ranges::find(newRows, row) == newRows.end()) {
            row->hide();
            row->deleteLater();
        }
    }
    for (QWidget* row : newRows) {
        m_rowsLayout->addWidget(row);
        row->show();
    }
    setNeedsLayout();
}

std::vector<QWidget*> TableView::rows() const
{
    std::vector<QWidget*> all;
    for (int index = 0; index < m_rowsLayout->count(); ++index) {
        all.push_back(m_rowsLayout->itemAt(index)->widget());
    }
    return all;
}

QWidget* TableView::rowContaining(const QWidget* widget) const
{
    const std::vector<QWidget*> all = rows();
    // In Qt a widget counts as its own ancestor here, so a row finds itself; null matches no row.
    const auto row =
        std::ranges::find_if(all, [widget](const QWidget* candidate) { return candidate->isAncestorOf(widget); });
    return row == all.end() ? nullptr : *row;
}

void TableView::keyboardWillShow(int keyboardHeight)
{
    // Editing outside the table needs no room in it.
    if (!rowContaining(ui::Responder::current())) {
        return;
    }
    // Pending layout is settled first, so that the callback and the scrolling work with current
    // positions.
    layoutIfNeeded();
    animateBottomInset(keyboardHeight, onKeyboardWillShow ? onKeyboardWillShow(keyboardHeight) : Seconds::zero());
}

void TableView::animateBottomInset(int inset, Seconds delay)
{
    const ui::Timing timing{insetDuration, ui::Curve::easeOut(), delay};
    ui::animateValue(this, insetKey, contentInset().bottom(), inset, timing, [this](double bottom) {
        // The row is looked up at every step because the editing may move to another one
        // meanwhile. Steps are fractional and insets whole: 149.6 becomes 150.
        setContentInset({0, 0, 0, qRound(bottom)});
        if (const QWidget* row = rowContaining(ui::Responder::current())) {
            scrollToVisible(row);
        }
    });
}

} // namespace parvelo::acquiring
