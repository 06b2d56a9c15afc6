/*
 * Pairs each storage error code with its spelled-out name. The parameter only selects the overload
 * by its type; its value is not read.
 */
#include "kits/reliability/storage/CoreDataStorageError.h"

namespace parvelo::reliability {

WireNames<CoreDataStorageErrorCode> wireNames(CoreDataStorageErrorCode)
{
    using enum CoreDataStorageErrorCode;
    return {
        {stackIsNotSetup, "stackIsNotSetup"},
        {transactionFailed, "transactionFailed"},
        {invalidManagedObjectType, "invalidManagedObjectType"},
        {executeFailed, "executeFailed"},
    };
}

} // namespace parvelo::reliability
