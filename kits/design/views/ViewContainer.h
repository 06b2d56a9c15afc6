#pragma once

#include "kits/design/layout/Pinning.h"
#include "platform/ui/controls/View.h"

#include <concepts>

namespace parvelo::design {

/// Wraps one view, which it owns and which fills it.
template <std::derived_from<QWidget> Base>
class ViewContainer : public ui::View {
public:
    explicit ViewContainer(Base* base, QWidget* parent = nullptr)
        : View(parent)
        , m_base(base)
    {
        m_base->setParent(this);
        pinToSuperview(*m_base);
    }

    [[nodiscard]] Base* base() const { return m_base; }

private:
    Base* m_base;
};

} // namespace parvelo::design
