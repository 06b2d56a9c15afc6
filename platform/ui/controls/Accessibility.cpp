#include "platform/ui/controls/Accessibility.h"

#include "platform/ui/controls/Control.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <optional>

namespace parvelo::ui {

namespace {

constexpr auto roleProperty = "parveloAccessibleRole";
constexpr auto concealedProperty = "parveloConcealedFromReaders";

/// Itself concealed or faded out, whatever is around it.
bool isConcealed(const QWidget& widget)
{
    if (widget.property(concealedProperty).toBool()) {
        return true;
    }
    const auto* view = dynamic_cast<const View*>(&widget);
    return view && view->isFadedOut();
}

class AccessibleView final : public QAccessibleWidget {
public:
    /// Without a role of its own, a view is a plain part of its window, or a window, as it is now: it may have been
    /// made without a parent.
    AccessibleView(QWidget* widget, std::optional<QAccessible::Role> role)
        : QAccessibleWidget(widget, role.value_or(QAccessible::Client))
        , m_role(role)
    {
    }

    QAccessible::Role role() const override
    {
        return m_role.value_or(widget()->isWindow() ? QAccessible::Window : QAccessible::Client);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (isHiddenFromReaders(*widget())) {
            state.invisible = true;
            state.focusable = false;
            state.focused = false;
        }
        return state;
    }

    int childCount() const override { return isConcealed(*widget()) ? 0 : QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        return isConcealed(*widget()) ? nullptr : QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return isConcealed(*widget()) ? -1 : QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        return isConcealed(*widget()) ? nullptr : QAccessibleWidget::childAt(x, y);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value && role() == QAccessible::EditableText) {
            return widget()->inputMethodQuery(Qt::ImSurroundingText).toString();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() + (control() ? QStringList{pressAction()} : QStringList());
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
        } else if (control() && acceptsInteraction(*control())) {
            control()->tap();
        }
    }

private:
    Control* control() const { return dynamic_cast<Control*>(widget()); }

    std::optional<QAccessible::Role> m_role;
};

/// Qt asks for every object that a reader may meet, the web engine's too, whose classes are built without type
/// information: the sanitizer cannot tell their type, so it is not asked here, and a widget is known by its flag alone.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* makeInterface(const QString&, QObject* object)
{
    auto* widget = object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
    const QVariant role = widget ? widget->property(roleProperty) : QVariant();
    if (role.isValid()) {
        return new AccessibleView(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    if (widget && (dynamic_cast<View*>(widget) || widget->property(concealedProperty).isValid())) {
        return new AccessibleView(widget, std::nullopt);
    }
    return nullptr;
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    QAccessible::installFactory(makeInterface);
    widget.setProperty(roleProperty, static_cast<int>(role));
}

void setConcealedFromReaders(QWidget& widget, bool concealed)
{
    QAccessible::installFactory(makeInterface);
    const QVariant was = widget.property(concealedProperty);
    widget.setProperty(concealedProperty, concealed);
    if (was.toBool() != concealed) {
        announceReaderVisibility(widget, !concealed);
    }
}

bool isHiddenFromReaders(const QWidget& widget)
{
    if (!widget.isVisible()) {
        return true;
    }
    for (const QWidget* around = &widget; around; around = around->parentWidget()) {
        if (isConcealed(*around)) {
            return true;
        }
    }
    return false;
}

void describeViewsToReaders()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceReaderVisibility(QWidget& widget, bool visible)
{
    if (!QAccessible::isActive() || !widget.isVisible()) {
        return;
    }
    QAccessibleEvent event(&widget, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

} // namespace parvelo::ui
