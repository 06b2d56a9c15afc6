#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"

namespace parvelo {

/// A grey box with an icon and a note; its height follows the note.
class ScoringRejectedInfoBox final : public ui::View {
public:
    explicit ScoringRejectedInfoBox(QWidget* parent = nullptr);

    [[nodiscard]] ui::Label* informationLabel() const { return m_informationLabel; }

private:
    ui::Label* m_informationLabel;
};

} // namespace parvelo
