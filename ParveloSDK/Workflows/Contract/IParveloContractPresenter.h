/*
 * Lets a contract screen ask for its page and hand back load failures.
 */
#pragma once

namespace parvelo {

class Error;

class IParveloContractPresenter {
public:
    virtual ~IParveloContractPresenter() = default;

    virtual void loadContract() = 0;
    virtual void contractLoadingFailed(const Error& error) = 0;
};

} // namespace parvelo
