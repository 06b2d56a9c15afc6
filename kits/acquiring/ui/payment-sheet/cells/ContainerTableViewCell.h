#pragma once

#include "platform/ui/controls/View.h"

#include <QMargins>
#include <QPointer>

namespace parvelo::acquiring {

/// Makes a row of any view, which it owns.
class ContainerTableViewCell final : public ui::View {
public:
    ContainerTableViewCell(QWidget* content, const QMargins& insets, QWidget* parent = nullptr);

    /// The previous content is deleted later.
    void setContent(QWidget* content, const QMargins& insets);

private:
    QPointer<QWidget> m_cellContentView;
};

} // namespace parvelo::acquiring
