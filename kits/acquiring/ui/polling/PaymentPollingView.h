#pragma once

#include "platform/ui/controls/View.h"

#include <QPointer>

namespace parvelo::acquiring {

/// A content, and above it a loading view that shows until it is told not to.
class PaymentPollingView final : public ui::View {
public:
    explicit PaymentPollingView(QWidget* parent = nullptr);

    /// A view that is replaced goes back to its owner, without a parent.
    void setContentView(QWidget* view);
    void setLoadingView(QWidget* view);

    /// The covered content takes no input.
    void setLoading(bool isLoading);

private:
    ui::View* m_contentContainer;
    ui::View* m_loadingContainer;
    QPointer<QWidget> m_contentView;
    QPointer<QWidget> m_loadingView;
};

} // namespace parvelo::acquiring
