#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace parvelo {

class CommonDIContext;
class DoubleActionViewController;

/// Hands a link from the partner's configuration to the system. False, with nothing done, for one that is no valid
/// address, has no scheme or names a local file.
bool openExternalLink(const QString& link);

/// Opens the partner's support chat, or the default one while there is no configuration, from the sheet that offers it.
/// Where the desktop has nothing that opens it, as no browser, the sheet stays and says where the chat is; `opened` is
/// called later once it has opened.
void openSupportChat(CommonDIContext& di, const std::weak_ptr<DoubleActionViewController>& sheet,
                     std::function<void()> opened = {});

} // namespace parvelo
