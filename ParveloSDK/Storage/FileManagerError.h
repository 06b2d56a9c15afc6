/*
 * Defines the file-manager error codes and the error class that carries them under the prefix FM;
 * numbering starts at 1, so a code inserted midway renumbers those after it.
 */
#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class FileManagerErrorCode {
    appSupportDirNotExist = 1,
    bundleIdIsNil,
    createDirectoryFailed,
    appGroupFolderUnavailable,
    documentsFolderUnavailable,
    bundleIdentifierIsNil,
};

[[nodiscard]] WireNames<FileManagerErrorCode> wireNames(FileManagerErrorCode);

class FileManagerError final : public ParveloBaseError<FileManagerErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "FM"; }
};

} // namespace parvelo
