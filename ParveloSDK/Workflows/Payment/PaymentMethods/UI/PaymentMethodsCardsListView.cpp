/*
 * Shows the models as fixed-height rows in a scrolling stack, with a fade laid over the bottom
 * edge. New models go into the existing rows while the count stays the same; another count
 * replaces all the rows and asks the parent layout for a new height. A tap travels from the row
 * through its index to onItemSelect.
 */
#include "ParveloSDK/Workflows/Payment/PaymentMethods/UI/PaymentMethodsCardsListView.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/core/Callback.h"
#include "platform/ui/screens/TabOrder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace parvelo {

namespace {

constexpr int bottomAllowance = 32;
constexpr int fadeHeight = 24;
constexpr int rowHeight = 56;
constexpr int rowsHeightLimit = 380;

class FadeView final : public ui::View {
public:
    using View::View;

private:
    void draw(QPainter& painter) override
    {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, ui::Color(ProductPalette::background).withAlpha(0).light());
        gradient.setColorAt(1, ProductPalette::background);
        painter.fillRect(rect(), gradient);
    }
};

} // namespace

PaymentMethodsCardsListView::PaymentMethodsCardsListView(QWidget* parent)
    : View(parent)
    , m_stackViewContainer(new design::BRMStackViewContainer(this))
    , m_bottomFade(new FadeView(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_stackViewContainer->setBackgroundColor(ProductPalette::background);
    // The inset is larger than the fade's 24, so the last row can be scrolled clear of the fade.
    m_stackViewContainer->setContentInset({0, 0, 0, bottomAllowance});
    // The fade lies over the rows and would otherwise take the taps meant for the one beneath it.
    m_bottomFade->setUserInteractionEnabled(false);
    ui::moveFocusWithArrows(*m_stackViewContainer->contentView());
}

void PaymentMethodsCardsListView::configure(const std::vector<PaymentMethodsCardView::Model>& models)
{
    if (models.size() != m_rows.size()) {
        rebuildRows(models.size());
    }
    for (std::size_t index = 0; index < models.size(); ++index) {
        m_rows[index]->configure(models[index]);
    }
}

QSize PaymentMethodsCardsListView::sizeHint() const
{
    // Three rows give 168 + 32 = 200; seven would need 392, so they are held to 380 + 32 = 412 and
    // scroll. The zero width leaves the width to the parent layout.
    return {0, std::min(static_cast<int>(m_rows.size()) * rowHeight, rowsHeightLimit) + bottomAllowance};
}

void PaymentMethodsCardsListView::layoutSubviews()
{
    m_stackViewContainer->setGeometry(rect());
    m_bottomFade->setGeometry(0, height() - fadeHeight, width(), fadeHeight);
}

void PaymentMethodsCardsListView::rebuildRows(std::size_t count)
{
    QVBoxLayout* stack = m_stackViewContainer->stackView();
    // The list is emptied first, so row() cannot return a row that is on its way out. Deletion is
    // deferred because a tap handler of one of these rows may have led here; hiding it covers the
    // time until then.
    for (PaymentMethodsCardView* row : std::exchange(m_rows, {})) {
        stack->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    for (std::size_t index = 0; index < count; ++index) {
        auto* row = m_rows.emplace_back(new PaymentMethodsCardView);
        row->setFixedHeight(rowHeight);
        // The captured index stays right because a change of count makes every row anew.
        // onItemSelect is looked up at the tap, so it may be set after the rows are built.
        row->onTap = [this, index] { callIfSet(onItemSelect, index); };
        stack->insertWidget(m_stackViewContainer->contentViewsCount(), row);
    }
    // sizeHint follows the row count, and the parent layout would go on using the old height
    // without this.
    updateGeometry();
}

} // namespace parvelo
