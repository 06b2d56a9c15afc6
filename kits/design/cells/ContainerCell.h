/*
 * Creates its content itself, so the content type must be default-constructible, and passes
 * configuration, reuse and the reuse identifier straight on to it. The cell keeps no state beside
 * the pointer.
 */
#pragma once

#include "kits/design/cells/ContainedView.h"
#include "kits/design/layout/Pinning.h"
#include "platform/ui/controls/View.h"

namespace parvelo::design {

/// A list cell that is filled by one ordinary view and forwards the list's events to it.
template <ContainedView Content>
class ContainerCell : public ui::View {
public:
    using ConfigurationModel = typename Content::ConfigurationModel;

    explicit ContainerCell(QWidget* parent = nullptr)
        : View(parent)
        , m_containedView(new Content)
    {
        // The parent comes first, since without it there is no superview to pin to.
        m_containedView->setParent(this);
        pinToSuperview(*m_containedView);
    }

    [[nodiscard]] Content* containedView() const { return m_containedView; }
    [[nodiscard]] QString reuseId() const { return m_containedView->reuseId(); }
    [[nodiscard]] QString reuseIdentifier() const { return reuseId(); }

    void configure(const ConfigurationModel& model) { m_containedView->configure(model); }
    void prepareForReuse() { m_containedView->prepareForReuse(); }

private:
    // Owned through Qt's parent link and deleted with the cell.
    Content* m_containedView;
};

} // namespace parvelo::design
