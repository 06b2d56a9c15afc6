#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace parvelo::ui {

/// The texts that undo and redo lead to.
class EditHistory {
public:
    /// Notes the text that an edit has just replaced.
    void record(const QString& oldText);

    [[nodiscard]] std::optional<QString> stepBack(const QString& currentText);
    [[nodiscard]] std::optional<QString> stepForward(const QString& currentText);

private:
    QStringList m_earlier;
    QStringList m_later;
};

} // namespace parvelo::ui
