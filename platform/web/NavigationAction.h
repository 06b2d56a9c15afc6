#pragma once

#include <QUrl>

namespace parvelo::web {

/// Where a frame is about to go. A page loaded from a string is "about:blank".
struct NavigationAction {
    QUrl url;
    bool isMainFrame = true;
};

enum class NavigationPolicy { cancel, allow };

} // namespace parvelo::web
