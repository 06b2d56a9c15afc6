#pragma once

#include "platform/ui/controls/Label.h"

namespace parvelo::acquiring {

/// A paragraph of secondary text.
class LabelTableViewCell final : public ui::View {
public:
    explicit LabelTableViewCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::Label* labelTitle() const { return m_labelTitle; }

private:
    ui::Label* m_labelTitle;
};

} // namespace parvelo::acquiring
