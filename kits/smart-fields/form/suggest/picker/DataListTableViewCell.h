#pragma once

#include "platform/ui/controls/Label.h"

#include <QString>

namespace parvelo::fields {

/// Behind a list of values and its rows.
[[nodiscard]] ui::Color dataListBackground();

/// One value of a list.
class DataListTableViewCell : public ui::View {
public:
    explicit DataListTableViewCell(QWidget* parent = nullptr);

    void configure(const QString& text);
    void prepareForReuse();

private:
    ui::Label* m_label;
};

} // namespace parvelo::fields
