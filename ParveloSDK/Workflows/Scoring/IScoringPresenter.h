#pragma once

#include "ParveloSDK/Model/Order/ScoringDraft.h"
#include "ParveloSDK/Model/Order/ScoringForm.h"

namespace parvelo {

class IScoringPresenter {
public:
    virtual ~IScoringPresenter() = default;

    virtual void viewDidLoad() = 0;
    /// The form has passed its validation.
    virtual void doneTapped(const ScoringForm& form) = 0;
    virtual void closeTapped() = 0;
    virtual void contractTapped() = 0;
    /// The form goes out of sight, holding what the customer has typed into it.
    virtual void formWillDisappear(const ScoringDraft::Values& typed) = 0;
};

} // namespace parvelo
