#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::acquiring {

/// A notice at the bottom of the screen, which keeps the size that it is given.
class SnackbarView : public ui::View {
public:
    explicit SnackbarView(QWidget* parent = nullptr);

    [[nodiscard]] ui::View* contentView() const { return m_contentView; }

    [[nodiscard]] QSize sizeHint() const override { return size(); }

private:
    ui::View* m_contentView;
};

} // namespace parvelo::acquiring
