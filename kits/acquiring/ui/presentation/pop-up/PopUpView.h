#pragma once

#include "kits/acquiring/ui/controls/TableView.h"
#include "kits/acquiring/ui/controls/WaitingView.h"
#include "platform/ui/controls/View.h"

namespace parvelo::acquiring {

/// The card of a pop-up sheet: a grab handle above a table, and a waiting view that can cover both.
class PopUpView : public ui::View {
public:
    explicit PopUpView(QWidget* parent = nullptr);

    [[nodiscard]] TableView* tableView() const { return m_tableView; }
    [[nodiscard]] WaitingView* viewWaiting() const { return m_viewWaiting; }

    /// Under a navigation bar there is nothing to grab.
    void hideHandle();

protected:
    void layoutSubviews() override;

private:
    ui::View* m_headPinchView;
    TableView* m_tableView;
    WaitingView* m_viewWaiting;
};

} // namespace parvelo::acquiring
