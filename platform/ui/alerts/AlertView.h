#pragma once

#include "platform/ui/alerts/AlertController.h"
#include "platform/ui/controls/View.h"

#include <functional>
#include <vector>

class QLayout;

namespace parvelo::ui {

class ScrollView;

/// An alert's card in the middle of a dimmed area.
class AlertView : public View {
public:
    AlertView(const QString& title, const QString& message, const std::vector<AlertAction>& actions);

    std::function<void(const AlertAction&)> onAction;

protected:
    void layoutSubviews() override;

private:
    [[nodiscard]] QLayout* makeButtons(std::vector<AlertAction> actions);

    ScrollView* m_card;
};

} // namespace parvelo::ui
