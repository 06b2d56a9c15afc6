#pragma once

#include "platform/ui/alerts/AlertController.h"
#include "platform/ui/controls/View.h"

#include <functional>
#include <vector>

class QLayout;

namespace parvelo::ui {

class ScrollView;

/// An alert's card in a dimmed area.
class AlertView : public View {
public:
    AlertView(const QString& title, const QString& message, const std::vector<AlertAction>& actions);

    std::function<void(const AlertAction&)> onAction;
    /// The screen under the alert. The card leaves its words in sight where the area has room for that, as near to
    /// the middle as it can.
    std::function<QWidget*()> beneath;

protected:
    void layoutSubviews() override;

private:
    [[nodiscard]] QLayout* makeButtons(std::vector<AlertAction> actions);
    /// The top of a card of that height: in the middle, or the nearest place where it covers no words beneath.
    [[nodiscard]] int cardTop(int cardHeight) const;

    ScrollView* m_card;
};

} // namespace parvelo::ui
