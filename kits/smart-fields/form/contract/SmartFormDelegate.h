#pragma once

#include "kits/smart-fields/form/contract/FieldLayoutType.h"

#include <QString>
#include <functional>

namespace parvelo::fields {

class SmartForm;

/// The fields that a screen wants shown and hidden in answer to a change.
struct SmartFormUpdate {
    FieldModules insertedFields;
    FieldModules removedFields;
};

using SmartFormUpdateCompletion = std::function<void(const SmartFormUpdate&)>;

/// What a form tells its screen. A screen overrides only what it cares about, and need not call a completion.
class SmartFormDelegate {
public:
    virtual ~SmartFormDelegate() = default;

    virtual void smartFormModuleDidChangeText(ISmartFieldModule&, const QString&, const SmartFormUpdateCompletion&) {}
    virtual void smartFormModuleDidChangeValue(ISmartFieldModule&, const SmartFormUpdateCompletion&) {}

    /// The next button found no further field.
    virtual void smartFormDidFinish(SmartForm&) {}

    virtual void smartFormModuleWillBecomeActive(ISmartFieldModule&, SmartForm&) {}

    /// Also sent for a field that was not being edited when it fails validation or is disabled.
    virtual void smartFormModuleDidBecomeInactive(ISmartFieldModule&, SmartForm&) {}
};

} // namespace parvelo::fields
