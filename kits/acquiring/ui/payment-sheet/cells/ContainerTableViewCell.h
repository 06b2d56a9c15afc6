#pragma once

#include "platform/ui/controls/View.h"

#include <QMargins>

namespace parvelo::acquiring {

/// Makes a row of any view, which it owns.
class ContainerTableViewCell final : public ui::View {
public:
    ContainerTableViewCell(QWidget* content, const QMargins& insets, QWidget* parent = nullptr);
};

} // namespace parvelo::acquiring
