#pragma once

#include "platform/core/Subscription.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/navigation/BarButtonItem.h"

#include <memory>

namespace parvelo::ui {

/// The button that shows a bar item; hidden while it has none.
class BarButton : public Button {
public:
    BarButton(const QString& objectName, QWidget* bar);

    void setItem(std::shared_ptr<BarButtonItem> item);

protected:
    void didTap() override;

private:
    void refresh();

    std::shared_ptr<BarButtonItem> m_item;
    Subscription m_itemChanges;
};

} // namespace parvelo::ui
