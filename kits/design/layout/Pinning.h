#pragma once

#include <QMargins>
#include <QWidget>

namespace parvelo::design {

/// Makes the view fill its parent, less the insets; nothing happens without a parent. Several views may be pinned
/// over one another. A parent that has no layout of its own also takes its size hint from them.
void pinToSuperview(QWidget& view, const QMargins& insets = {});

/// The same for a view that has a parent and is to have no say in its size.
void followSuperviewSize(QWidget& view, const QMargins& insets = {});

} // namespace parvelo::design
