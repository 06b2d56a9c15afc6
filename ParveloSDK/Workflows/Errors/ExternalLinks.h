#pragma once

#include <QString>
#include <functional>

namespace parvelo {

class CommonDIContext;

/// Hands a link from the partner's configuration to the system. False, with nothing done, for one that is no valid
/// address, has no scheme or names a local file.
bool openExternalLink(const QString& link);

/// Opens the partner's support chat, or the default one while there is no configuration. Where the desktop has nothing
/// that opens it, as no browser, `notOpened` is called later with the chat's address, which the customer can then be
/// told.
void openSupportChat(CommonDIContext& di, std::function<void(const QString& address)> notOpened = {});

} // namespace parvelo
