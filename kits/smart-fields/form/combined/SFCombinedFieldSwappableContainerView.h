#pragma once

#include "platform/ui/controls/View.h"

#include <QPointer>

namespace parvelo::fields {

/// Shows one of two views at the same place, and is as tall as the one that it shows.
class SFCombinedFieldSwappableContainerView final : public ui::View {
public:
    /// Becomes the parent of the views that it is given, and starts with the first one shown.
    SFCombinedFieldSwappableContainerView(ui::View& firstView, QWidget* parent);

    /// May be null. The previous second view is the caller's to take away.
    void setSecondView(ui::View* view);

    /// 0 shows the first view and 1 the second; in between they cross-fade.
    void setSecondViewShare(double share);

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void layoutSubviews() override;

private:
    ui::View& m_firstView;
    QPointer<ui::View> m_secondView;
    double m_secondViewShare = 0;
};

} // namespace parvelo::fields
