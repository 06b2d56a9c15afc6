#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/drawing/Image.h"

#include <QString>
#include <optional>

namespace parvelo::acquiring {

/// A large picture above a centred message, a little above the middle: the empty state of a list.
class MessageView : public ui::View {
public:
    struct Style {
        std::optional<ui::Image> largeImage;
        QString message;
    };

    explicit MessageView(const Style& style, QWidget* parent = nullptr);
};

} // namespace parvelo::acquiring
