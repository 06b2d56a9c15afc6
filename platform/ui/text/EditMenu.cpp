/*
 * Builds a popup menu whose items are enabled by what the input can do at opening and hand their
 * action back to it.
 */
#include "platform/ui/text/EditMenu.h"

#include "platform/ui/text/TextInput.h"

#include <QAction>
#include <QMenu>

namespace parvelo::ui {

namespace {

constexpr int fontSize = 14;
constexpr auto menuStyle = "QMenu { background: #FFFFFF; border: 1px solid #DDDFE0; padding: 4px; }"
                           "QMenu::item { color: #000000; background: transparent; padding: 6px 16px; }"
                           "QMenu::item:selected { background: #F2F2F7; border-radius: 4px; }"
                           "QMenu::item:disabled { color: #9299A2; }";

} // namespace

void showEditMenu(TextInput& input, QPoint globalPosition)
{
    auto* menu = new QMenu(&input);
    // A new menu is made for each opening, so closing must delete it, or menus would pile up as
    // children of the input.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(systemFont(fontSize));
    menu->setStyleSheet(QString::fromLatin1(menuStyle));
    // The input is also the connection's context, so a queued action is dropped if the input is
    // destroyed first.
    const auto addItem = [&](const QString& title, EditAction action) {
        QAction* item = menu->addAction(title);
        item->setEnabled(input.canPerformAction(action));
        // Queued, because the edit may destroy the input and its menu.
        QObject::connect(
            item, &QAction::triggered, &input, [&input, action] { input.performAction(action); }, Qt::QueuedConnection);
    };
    addItem(QStringLiteral("Вырезать"), EditAction::cut);
    addItem(QStringLiteral("Скопировать"), EditAction::copy);
    addItem(QStringLiteral("Вставить"), EditAction::paste);
    addItem(QStringLiteral("Выбрать всё"), EditAction::selectAll);
    menu->popup(globalPosition);
}

} // namespace parvelo::ui
