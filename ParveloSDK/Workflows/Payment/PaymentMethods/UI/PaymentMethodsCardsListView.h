#pragma once

#include "ParveloSDK/Workflows/Payment/PaymentMethods/UI/PaymentMethodsCardView.h"
#include "kits/design/containers/BRMStackViewContainer.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace parvelo {

/// The payment methods, one row each. It is as high as its rows, up to a limit beyond which they scroll.
class PaymentMethodsCardsListView : public ui::View {
public:
    explicit PaymentMethodsCardsListView(QWidget* parent = nullptr);

    /// The rows are kept while their number stays, and with them the scroll position and the keyboard focus.
    void configure(const std::vector<PaymentMethodsCardView::Model>& models);

    [[nodiscard]] QSize sizeHint() const override;

    /// None past the last row.
    [[nodiscard]] PaymentMethodsCardView* row(std::size_t index) const
    {
        return index < m_rows.size() ? m_rows[index] : nullptr;
    }

    std::function<void(std::size_t index)> onItemSelect;

protected:
    void layoutSubviews() override;

private:
    void rebuildRows(std::size_t count);

    design::BRMStackViewContainer* m_stackViewContainer;
    ui::View* m_bottomFade;
    std::vector<PaymentMethodsCardView*> m_rows;
};

} // namespace parvelo
