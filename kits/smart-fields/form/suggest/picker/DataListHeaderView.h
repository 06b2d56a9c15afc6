#pragma once

#include "platform/ui/controls/View.h"

#include <QString>

namespace parvelo::fields {

/// The title above a list of values.
class DataListHeaderView : public ui::View {
public:
    explicit DataListHeaderView(const QString& title, QWidget* parent = nullptr);
};

} // namespace parvelo::fields
