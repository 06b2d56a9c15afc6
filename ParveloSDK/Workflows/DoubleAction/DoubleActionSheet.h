#pragma once

#include "platform/ui/drawing/Image.h"
#include "platform/ui/screens/ViewController.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

struct SheetAction {
    QString title;
    std::function<void()> onTap;
    /// After `onTap`, the press opens the support chat; where nothing on the desktop opens it, the sheet stays and says
    /// where the chat is.
    bool opensSupportChat = false;
};

/// «Связаться с поддержкой», which opens the support chat after `pressed`.
[[nodiscard]] SheetAction supportChatAction(std::function<void()> pressed = {});

/// What a coordinator puts on its closing sheet.
struct DoubleActionSheet {
    /// A file among the main icons; empty for no image.
    QString iconName;
    /// One of the SDK's own pictures, in place of the main icon.
    std::optional<ui::Image> image{};
    QString title;
    QString text;
    SheetAction primary;
    std::optional<SheetAction> secondary{};
    std::function<void()> onClose;
};

/// The double-action screen as the root of a new navigation controller. The sheet's closures are called only while
/// `owner` lives, so they may capture it as `this`; `owner` keeps `di`.
[[nodiscard]] std::shared_ptr<ui::ViewController> makeSheet(CommonDIContext& di, const std::weak_ptr<const void>& owner,
                                                            const DoubleActionSheet& sheet);

} // namespace parvelo
