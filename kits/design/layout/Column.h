#pragma once

#include <QMargins>
#include <QVBoxLayout>

namespace parvelo::design {

/// A vertical layout without spacing. With no `owner`, add it to another layout.
QVBoxLayout* makeColumn(QWidget* owner, const QMargins& margins = {});

} // namespace parvelo::design
