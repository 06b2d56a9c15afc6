/*
 * Pairs each file-manager error code with a text equal to its enumerator's name; the unnamed
 * argument only selects this overload by type, and its value is never read.
 */
#include "ParveloSDK/Storage/FileManagerError.h"

namespace parvelo {

WireNames<FileManagerErrorCode> wireNames(FileManagerErrorCode)
{
    using enum FileManagerErrorCode;
    return {
        {appSupportDirNotExist, "appSupportDirNotExist"},
        {bundleIdIsNil, "bundleIdIsNil"},
        {createDirectoryFailed, "createDirectoryFailed"},
        {appGroupFolderUnavailable, "appGroupFolderUnavailable"},
        {documentsFolderUnavailable, "documentsFolderUnavailable"},
        {bundleIdentifierIsNil, "bundleIdentifierIsNil"},
    };
}

} // namespace parvelo
