#pragma once

#include <QString>

namespace parvelo {

class CommonDIContext;

/// Hands a link from the partner's configuration to the system. False, with nothing done, for one that is no valid
/// address, has no scheme or names a local file.
bool openExternalLink(const QString& link);

/// Opens the partner's support chat, or the default one while there is no configuration.
void openSupportChat(CommonDIContext& di);

} // namespace parvelo
