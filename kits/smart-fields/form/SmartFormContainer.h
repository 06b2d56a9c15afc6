#pragma once

#include "kits/smart-fields/form/SmartForm.h"
#include "platform/ui/controls/View.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QPointer>
#include <QVBoxLayout>

namespace parvelo::fields {

/// Scrolls a form between a header and a footer, and keeps its edited field in sight.
class SmartFormContainer final : public ui::View {
public:
    /// Becomes the owner of the form, and gives it a scroll strategy.
    explicit SmartFormContainer(SmartForm* form, QWidget* parent = nullptr);

    [[nodiscard]] SmartForm* form() const { return m_form; }
    [[nodiscard]] ui::ScrollView* scrollView() const { return m_scrollView; }

    /// The container owns both views; null removes one.
    [[nodiscard]] QWidget* headerView() const { return m_headerView; }
    void setHeaderView(QWidget* view);
    [[nodiscard]] QWidget* footerView() const { return m_footerView; }
    void setFooterView(QWidget* view);

private:
    void replace(QPointer<QWidget>& slot, QWidget* view, int stackIndex);

    SmartForm* m_form;
    ui::ScrollView* m_scrollView;
    QVBoxLayout* m_stackView;
    QPointer<QWidget> m_headerView;
    QPointer<QWidget> m_footerView;
};

} // namespace parvelo::fields
