#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <vector>

namespace parvelo::test {

/// One node of a window's accessibility tree, as a screen reader finds it.
struct ReaderNode {
    QAccessible::Role role;
    QString name;
    QString description;
    /// The widget behind the node, if it is one.
    QWidget* widget;
    int depth;
};

/// The nodes that show, walked from the window down through the children that assistive tools are given: a node
/// that does not show, or that has no children for them, hides everything below it.
[[nodiscard]] std::vector<ReaderNode> readerView(QWidget* window);

/// One node a line, indented by depth: its role, its name in «», and its description in ().
[[nodiscard]] QString describe(const std::vector<ReaderNode>& nodes);

/// Writes `describe(readerView(window))` to `build/screens/<name>.txt`.
void saveReaderView(QWidget* window, const QString& name);

} // namespace parvelo::test
