#pragma once

#include "platform/ui/controls/View.h"
#include <functional>
#include <optional>

namespace parvelo::acquiring {

/// A placeholder for something that is loading, which tells its owner when it has been moved or resized.
class SkeletonView : public ui::View {
public:
    struct Model {
        ui::Color color;
        double cornerRadius = 0;
    };

    using ui::View::View;

    void apply(const Model& model);

    std::function<void(SkeletonView&)> onFrameDidUpdate;

protected:
    bool event(QEvent* event) override;

private:
    std::optional<QRect> m_previousFrame;
};

} // namespace parvelo::acquiring
