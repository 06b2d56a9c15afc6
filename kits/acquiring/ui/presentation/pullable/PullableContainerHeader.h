#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::acquiring {

/// The strip with the grab handle at the top of a pullable sheet.
class PullableContainerHeader : public ui::View {
public:
    explicit PullableContainerHeader(QWidget* parent = nullptr);

protected:
    void layoutSubviews() override;

private:
    ui::View* m_notchView;
};

} // namespace parvelo::acquiring
