#include "platform/ui/controls/Accessibility.h"

#include "platform/ui/controls/Control.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace parvelo::ui {

namespace {

constexpr auto roleProperty = "parveloAccessibleRole";

class AccessibleView final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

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
};

QAccessibleInterface* makeInterface(const QString&, QObject* object)
{
    const QVariant role = object ? object->property(roleProperty) : QVariant();
    if (!role.isValid()) {
        return nullptr;
    }
    return new AccessibleView(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    QAccessible::installFactory(makeInterface);
    widget.setProperty(roleProperty, static_cast<int>(role));
}

} // namespace parvelo::ui
