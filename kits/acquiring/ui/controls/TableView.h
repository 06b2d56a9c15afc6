#pragma once

#include "platform/core/ObserverList.h"
#include "platform/core/time/Seconds.h"
#include "platform/ui/scrolling/ScrollView.h"
#include <QVBoxLayout>
#include <functional>
#include <vector>

namespace parvelo::acquiring {

/// A scrolling column of rows, each as high as it asks to be. It keeps the row being edited above the keyboard.
class TableView : public ui::ScrollView {
public:
    explicit TableView(QWidget* parent = nullptr);

    /// The table owns its rows. A former row that is not among the new ones is deleted later.
    void setRows(const std::vector<QWidget*>& rows);
    [[nodiscard]] std::vector<QWidget*> rows() const;

    /// The row that is, or holds, the widget; none for a widget outside the table.
    [[nodiscard]] QWidget* rowContaining(const QWidget* widget) const;

    /// The keyboard comes up for one of the rows. The table makes room for it after the delay that this returns.
    std::function<Seconds(int keyboardHeight)> onKeyboardWillShow;

private:
    void keyboardWillShow(int keyboardHeight);
    void animateBottomInset(int inset, Seconds delay);

    QVBoxLayout* m_rowsLayout;
    Subscription m_keyboardSubscription;
};

} // namespace parvelo::acquiring
