#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/screens/ResizeWatcher.h"

#include <QList>
#include <QPointer>
#include <functional>

namespace parvelo::fields {

/// A translucent sheet that fills its parent while a field is edited.
class CoverView : public ui::View {
public:
    /// `initiator` is the view for whose sake the cover is up. A cover without a handler lets presses through. Of the
    /// `freed` views, those inside the parent show through a hole in the cover, which follows them, and take presses.
    CoverView(QWidget& parent, const QWidget& initiator, const ui::Color& color, std::function<void()> handler,
              const QList<QPointer<QWidget>>& freed = {});

    [[nodiscard]] bool belongsTo(const QWidget& initiator) const { return m_initiator == &initiator; }

    void appear(bool animated);
    /// Stops taking presses at once, and deletes the cover when it has faded out.
    void disappear(bool animated);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateHoles();

    const QWidget* m_initiator;
    std::function<void()> m_handler;
    ui::ResizeWatcher m_parentWatcher;
    QList<QPointer<QWidget>> m_freed;
};

} // namespace parvelo::fields
