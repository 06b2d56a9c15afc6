#include "kits/design/layout/ScreenLayout.h"

#include "platform/ui/screens/Window.h"

namespace parvelo::design {

bool brm_isWideDesign()
{
    const QSize size = ui::screenSize();
    return size.width() > size.height();
}

} // namespace parvelo::design
