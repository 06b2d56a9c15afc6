#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class CoreDataStorageErrorCode { stackIsNotSetup, transactionFailed, invalidManagedObjectType, executeFailed };

[[nodiscard]] WireNames<CoreDataStorageErrorCode> wireNames(CoreDataStorageErrorCode);

/// Why an object store refused or failed an operation.
class CoreDataStorageError final : public BaseError<CoreDataStorageErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
