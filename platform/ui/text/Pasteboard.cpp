#include "platform/ui/text/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace parvelo::ui::pasteboard {

std::optional<QString> string()
{
    const QString text = QGuiApplication::clipboard()->text();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

void setString(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace parvelo::ui::pasteboard
