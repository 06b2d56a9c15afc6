#pragma once

#include "platform/core/encoding/Uuid.h"
#include "platform/ui/controls/View.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/screens/ViewController.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::design {

struct PopupLimit {
    /// Of no effect in a window, which has no safe-area insets.
    bool shouldLimitToSafeArea = true;
    /// How close to the top the panel can be dragged.
    int topInset = 0;
};

struct PopUpStyle {
    ui::Color backgroundColor = Qt::white;
    double cornerRadius = 13;
    int topBarHeight = 24;
    int iconImageWidth = 32;
    bool dimsBackground = true;
    PopupLimit limit;
};

struct PopupData {
    /// Becomes a child of the panel; ignored when there is a `contentViewController`.
    QPointer<ui::View> contentView;
    std::shared_ptr<ui::ViewController> contentViewController;
    std::optional<ui::Image> panBarIndicatorImage =
        ui::Image::named(QStringLiteral("popup-bar"), QStringLiteral("DesignKit"));
    /// The panel rests so that just the content shows below its top bar.
    int contentHeight = 100;
    /// The share of the way to a limit that a slow drag must cover, or the panel returns to rest.
    double thresholdPercentage = 0.6;
    bool shouldDismissOnBackViewTap = true;
    bool shouldDismissOnFolding = true;
    std::function<void()> onBackingViewTap;
};

struct PopupModel {
    QString id = makeUuidString();
    PopUpStyle style;
    PopupData data;
};

} // namespace parvelo::design
