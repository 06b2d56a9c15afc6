#include "kits/design/layout/Pinning.h"

#include "platform/ui/screens/ResizeWatcher.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace parvelo::design {

namespace {

/// Holds all pinned views of a parent in its only cell.
class PinningLayout final : public QGridLayout {
public:
    explicit PinningLayout(QWidget* parent)
        : QGridLayout(parent)
    {
        setContentsMargins({});
    }

    void pin(QWidget& view, const QMargins& insets)
    {
        auto* frame = new QVBoxLayout;
        frame->setContentsMargins(insets);
        addLayout(frame, 0, 0);
        frame->addWidget(&view);
    }
};

} // namespace

void pinToSuperview(QWidget& view, const QMargins& insets)
{
    QWidget* parent = view.parentWidget();
    if (!parent) {
        return;
    }
    QLayout* layout = parent->layout() ? parent->layout() : new PinningLayout(parent);
    if (auto* pinning = dynamic_cast<PinningLayout*>(layout)) {
        pinning->pin(view, insets);
    } else {
        followSuperviewSize(view, insets);
    }
}

void followSuperviewSize(QWidget& view, const QMargins& insets)
{
    QWidget& parent = *view.parentWidget();
    const auto place = [&view, &parent, insets] {
        if (view.parentWidget() == &parent) {
            view.setGeometry(parent.rect().marginsRemoved(insets));
        }
    };
    auto* watcher = new ui::ResizeWatcher(&parent, place);
    watcher->setParent(&view);
    place();
}

} // namespace parvelo::design
