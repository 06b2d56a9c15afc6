#pragma once

#include "platform/ui/animation/Animation.h"

#include <QPointer>

namespace parvelo::fields {

/// Owns a view that others place in their hierarchies. The view goes with its owner, by `deleteLater()`, because
/// the owner may be released from within one of the view's own events.
template <class View>
class OwnedView {
public:
    explicit OwnedView(View* view)
        : m_view(view)
    {
    }

    OwnedView(const OwnedView&) = delete;
    OwnedView& operator=(const OwnedView&) = delete;

    ~OwnedView()
    {
        if (m_view) {
            ui::discardAnimations(m_view);
            m_view->deleteLater();
        }
    }

    [[nodiscard]] View* get() const { return m_view; }
    View* operator->() const { return m_view; }
    View& operator*() const { return *m_view; }

private:
    QPointer<View> m_view;
};

} // namespace parvelo::fields
