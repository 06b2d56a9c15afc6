/*
 * Flattens a window's accessibility tree into a list and renders that as text. The walk goes depth
 * first and records a node before its children, so order and depth together are enough to show the
 * nesting. saveReaderView() runs both steps and writes the result to a file, with file trouble
 * reported as a test failure.
 */
#include "tests/support/ReaderView.h"

#include <QAccessibleInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

// The web engine's interfaces come from classes built without type information, which the sanitizer cannot tell.
__attribute__((no_sanitize("vptr"))) bool shows(const QAccessibleInterface& node)
{
    const QAccessible::State state = node.state();
    return !state.invisible && !state.offscreen;
}

__attribute__((no_sanitize("vptr"))) void walk(QAccessibleInterface& node, int depth, std::vector<ReaderNode>& nodes)
{
    // Validity is asked first, since an interface that is no longer valid cannot be relied on for
    // its state.
    if (!node.isValid() || !shows(node))
        return;
    // A node may have no QObject behind it, or one that is not a widget; the widget is null in
    // both cases, and the type check is what makes the static_cast valid.
    nodes.push_back({
        .role = node.role(),
        .name = node.text(QAccessible::Name),
        .description = node.text(QAccessible::Description),
        .widget = node.object() && node.object()->isWidgetType() ? static_cast<QWidget*>(node.object()) : nullptr,
        .depth = depth,
    });
    for (int index = 0; index < node.childCount(); ++index) {
        if (QAccessibleInterface* child = node.child(index))
            walk(*child, depth + 1, nodes);
    }
}

// A role without a name here shows its number, so that different roles stay distinct in the text.
QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window: return QStringLiteral("window");
    case QAccessible::Client: return QStringLiteral("filler");
    case QAccessible::StaticText: return QStringLiteral("label");
    case QAccessible::Button: return QStringLiteral("push button");
    case QAccessible::EditableText: return QStringLiteral("text");
    case QAccessible::Animation: return QStringLiteral("animation");
    case QAccessible::CheckBox: return QStringLiteral("check box");
    case QAccessible::RadioButton: return QStringLiteral("radio button");
    default: return QStringLiteral("role %1").arg(static_cast<int>(role));
    }
}

} // namespace

std::vector<ReaderNode> readerView(QWidget* window)
{
    std::vector<ReaderNode> nodes;
    // A window without an accessibility interface gives an empty list.
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        walk(*root, 0, nodes);
    return nodes;
}

QString describe(const std::vector<ReaderNode>& nodes)
{
    QString lines;
    for (const ReaderNode& node : nodes) {
        // A button "Pay" at depth 2 becomes four spaces followed by "[push button] «Pay»".
        lines += QString(node.depth * 2, ' ') + '[' + roleName(node.role) + ']';
        if (!node.name.isEmpty())
            lines += QStringLiteral(" «%1»").arg(node.name);
        if (!node.description.isEmpty())
            lines += QStringLiteral(" (%1)").arg(node.description);
        lines += '\n';
    }
    return lines;
}

void saveReaderView(QWidget* window, const QString& name)
{
    const QDir folder(PARVELO_SCREENS_DIR);
    // The name may contain folders: "cart/empty" needs "cart" to exist before the file is opened.
    EXPECT_TRUE(folder.mkpath(QFileInfo(name).path()));
    QFile file(folder.filePath(name + ".txt"));
    // Unlike the check above, this one leaves the function when it fails, so nothing is written to
    // a file that is not open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(describe(readerView(window)).toUtf8());
}

} // namespace parvelo::test
